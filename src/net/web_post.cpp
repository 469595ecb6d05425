/*
 * Describes a telemetry point as JSON, posts it as a form and reads the service's verdict. Post
 * runs Deliver, which numbers the point from countdic, and ReadReply raises that number only on
 * acceptance; CorPost sends an unnumbered point and ignores the reply's content. Both use
 * serverURL, which is filled when Instance first creates the component, so requests must start
 * from there.
 */
#include "net/web_post.h"

#include "base/error.h"
#include "base/json.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/platform/platform.h"
#include "engine/scene/scene_object.h"
#include "engine/web/web_request.h"
#include "host/app_const.h"
#include "net/post_form.h"

namespace fenmo {
namespace {

std::string serverURL;

// The short form of a point has no count, and no channel name.
std::string DescribePoint(int ntype, std::optional<int> count) {
  // The presence of `count` selects the form: it adds both "channel" and "count". PostForm turns
  // numbers to text, so type 7 is sent as "type":"7".
  PostForm form;
  form.Add("channel_id", AppConst::ChannelCode);
  if (count) form.Add("channel", AppConst::Channel);
  form.Add("type", ntype);
  form.Add("platform_name", Platform().kind);
  form.Add("system_info", Device::OperatingSystem());
  form.Add("device_name", Device::Model());
  form.Add("unique_id", Device::UniqueId());
  form.Add("use_astc", Platform().supportsAstc);
  if (count) form.Add("count", *count);
  return form.ToString();
}

FormFields FormOf(const std::string& param) { return {{"cmd", "login_before"}, {"param", param}}; }

void WarnUnreachable() { LogWarning("打点url连不上:: url = {}", serverURL); }

// Works without the component's state, which lets it go on after the component is gone.
Routine PostShortPoint(int ntype) {
  WebRequest request(serverURL);
  request.form = FormOf(DescribePoint(ntype, std::nullopt));
  co_await request;
  request.Failed() ? WarnUnreachable() : LogInfo("WebPost Upload success...");
}

}  // namespace

WebPost& WebPost::Instance() {
  if (!instance) {
    instance = SceneObject::Create("WebPost").AddComponent<WebPost>();
    instance->Owner().KeepAcrossScenes();
    serverURL = fmt::format("https://{}/game_manager/TslogServlet", AppConst::WebIp);
  }
  return *instance;
}

void WebPost::Post(int ntype, std::function<void()> onComplete) {
  // With telemetry off, no routine starts and the callback runs before Post returns; otherwise it
  // runs when Deliver ends.
  if (AppConst::isGameDotEnable) return StartRoutine(Deliver(ntype, std::move(onComplete)));
  if (onComplete) onComplete();
}

// The caller runs it, perhaps for longer than this component lives.
Routine WebPost::CorPost(int ntype) { return PostShortPoint(ntype); }

// The callback is taken by value because the routine goes on after Post has returned.
Routine WebPost::Deliver(int ntype, std::function<void()> onComplete) {
  // The first point of a type carries count 1. If the service accepts it, the next carries 2; if
  // it fails, the next carries 1 again. The text is kept so that ReadReply can log what was
  // refused.
  std::string param = DescribePoint(ntype, countdic.try_emplace(ntype, 1).first->second);
  WebRequest request(serverURL);
  request.form = FormOf(param);
  request.connectTimeout = 4;
  // Start-up waits for its point, so a server that answers drop by drop must not hold it.
  request.timeout = 60;
  co_await request;

  if (request.Failed() || request.Status() != 200) {
    WarnUnreachable();
  } else {
    ReadReply(request.Text(), ntype, param);
  }
  // Reached after a failed request, a refusal and a malformed reply alike, since ReadReply catches
  // the parsing errors; a caller waiting on it is not left hanging.
  if (onComplete) onComplete();
}

void WebPost::ReadReply(const std::string& reply, int ntype, const std::string& param) {
  LogInfo("WebPost result {}", reply);
  try {
    std::optional<Json> member = Json::Parse(reply, serverURL).Find("error_code");
    // A missing "error_code" joins the same path as a reply that does not parse: it is logged
    // below and the count stays as it was.
    if (!member) throw Error("解析失败");
    int code = member->AsInt();
    LogInfo("code {}", code);
    if (code != 0)
      return LogWarning("打点失败:: error_code = {}    ntype = {}    szparam = {}", code, ntype, param);
    // Only a code of 0 gets here, so the count moves on just for accepted points.
    ++countdic[ntype];
  } catch (const std::exception& error) {
    LogWarning(error.what());
  }
}

}  // namespace fenmo
