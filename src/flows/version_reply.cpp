// Older lines here keep their log channels (see "Two log channels" in docs/architecture.md); a new line
// follows the rule there.

#include "flows/version_reply.h"

#include "base/error.h"
#include "base/json.h"
#include "base/numbers.h"
#include "crypto/des_encrypt.h"
#include "engine/platform/platform.h"
#include "host/app_const.h"
#include "host/log.h"

namespace fenmo {
namespace {

// Services send numbers with and without quotes.
std::string TextOf(const Json& value) {
  // An unquoted number passes through a double, so an integer above 2^53 may lose digits. A quoted
  // one keeps its text.
  if (value.IsNumber()) return fmt::format("{}", value.AsDouble());
  if (value.IsBool()) return value.AsBool() ? "True" : "False";
  return value.AsString();
}

template <class Integer>
Integer IntegerOf(std::string_view key, std::string_view text) {
  // Blanks around the number are accepted, but the error quotes the text as it came.
  std::optional<Integer> number = ParseNumber<Integer>(Trim(text));
  if (!number) throw Error("\"{}\" must be an integer, not \"{}\"", key, text);
  return *number;
}

// {"error_code": 0, "<listKey>": [...]}
struct ServiceReply {
  int code;
  Json list;

  static ServiceReply Parse(std::string_view text, const char* listKey) {
    Json reply = Json::Parse(text, "the reply");
    // Both keys are needed, so a reply with an error code but no list fails here, before anyone
    // looks at the code.
    if (!reply.Find("error_code") || !reply.Find(listKey)) throw Error("解析失败");
    return {IntegerOf<int>("error_code", TextOf(reply["error_code"])), reply[listKey]};
  }

  Json First() const {
    std::vector<Json> items = list.Items();
    // Calling front() on an empty vector is undefined, so an empty array is refused first.
    if (items.empty()) list.Fail("the array is empty");
    return items.front();
  }
};

std::optional<std::string> Optional(const VersionElement& element, std::string_view key) {
  auto value = element.values.find(key);
  return value == element.values.end() ? std::nullopt : std::optional(value->second);
}

std::string Required(const VersionElement& element, std::string_view key) {
  std::optional<std::string> value = Optional(element, key);
  if (!value) throw Error("the version reply has no \"{}\"", key);
  return *value;
}

// Most PC editions are never asked to install a new application.
bool TakesAnyVersion() {
  // Only Windows can return true. There "QBPC1" gives false and "ABCD" gives true, while a code of
  // three characters raises an Error.
  if (Platform().kind != PlatformKind::Windows) return false;
  if (AppConst::ChannelCode.size() < 4)
    throw Error("the channel code \"{}\" is too short", AppConst::ChannelCode);
  return !AppConst::ChannelCode.starts_with("QBPC");
}

std::string ChooseHotresUrl(const VersionElement& element) {
  // Needed even where the low address wins below, so an element without "url" raises an Error in
  // either case.
  std::string url = DESEncrypt::decrypt(Required(element, "url"));
  if (Platform().kind != PlatformKind::Android || Platform().supportsAstc) return url;
  std::string low = Optional(element, "hotres_url_low").value_or("");
  if (!low.empty()) low = DESEncrypt::decrypt(low);
  // The low address may be missing, empty or blank once decrypted; each of these falls back to the
  // ordinary one.
  return Trim(low).empty() ? url : low;
}

NewApplication ReadNewApplication(const VersionElement& element) {
  // This compares the optional itself with 0, and an empty optional is unequal to 0. A missing or
  // unreadable flag therefore makes the application mandatory, and only a number equal to zero
  // makes it optional.
  return {.mandatory = ParseNumber<int>(Trim(Optional(element, "force_update").value_or(""))) != 0,
          .size = IntegerOf<int64_t>("size", Required(element, "size")),
          .apkUrl = DESEncrypt::decrypt(Required(element, "apkurl"))};
}

}  // namespace

VersionElement ParseVersionReply(std::string_view reply) {
  ServiceReply parsed = ServiceReply::Parse(reply, "version");
  LOG::Log("RequestUpdateUrl code {0}", parsed.code);
  if (parsed.code != 0) throw Error("code {}", parsed.code);

  Json first = parsed.First();
  VersionElement element;
  for (const char* key : VersionElement::keys) {
    std::optional<Json> value = first.Find(key);
    // A null is left out, so it counts as a missing key. An empty string is kept and satisfies
    // Required.
    if (value && !value->IsNull()) element.values[key] = TextOf(*value);
  }
  return element;
}

void ApplyVersionSettings(const VersionElement& element) {
  if (auto clientIp = Optional(element, "clientIp")) AppConst::clientIp = clientIp;
  // A missing or empty value leaves the engine as it is. One that is no integer raises an Error,
  // by which time clientIp is already stored.
  std::string downloadType = Optional(element, "down_type").value_or("");
  if (!downloadType.empty())
    AppConst::UseDownloadType = DownloadType{IntegerOf<int>("down_type", downloadType)};
  // Required makes this log line raise an Error for an element without a version, after the
  // settings above have been stored.
  LogInfo("CheckUpdate version = {0}, appversion = {1}, clientIp = {2}", Required(element, "version"),
          AppConst::Version, AppConst::clientIp.value_or(""));
}

VersionOffer ReadVersionOffer(const VersionElement& element) {
  VersionOffer offer;
  // Versions are compared for equality only, so any difference leads to the new application unless
  // TakesAnyVersion says otherwise. Required is evaluated first, which makes a missing version an
  // error for those editions too.
  if (Required(element, "version") == AppConst::AppVersion() || TakesAnyVersion()) {
    offer.hotresUrl = ChooseHotresUrl(element);
    return offer;
  }
  try {
    offer.newApplication = ReadNewApplication(element);
  } catch (const Error&) {
    // Most often the service was given the version without its flag.
    LogError(
        "the version reply has no entry for this application's version \"{}\" (Version \"_\" VersionFlag of "
        "config.txt): it names \"{}\", and offers no complete new application",
        AppConst::AppVersion(), Required(element, "version"));
    throw;
  }
  return offer;
}

std::optional<StopNotice> ParseStopNotice(std::string_view reply) {
  ServiceReply parsed = ServiceReply::Parse(reply, "stop_notify");
  LogInfo("code {}", parsed.code);
  // Any code but 0 means no notice, where ParseVersionReply would throw. The list may then be
  // empty, because First is not reached.
  if (parsed.code != 0) return std::nullopt;
  Json first = parsed.First();
  std::string title = TextOf(first["title"]);
  return StopNotice{title, TextOf(first["content"])};
}

}  // namespace fenmo
