/*
 * Each target gives raw bytes to one or more readers, goes on to use what they return, and aborts
 * through Require when a property does not hold. Feed runs a target, swallows the Error with which
 * a reader refuses its input, then destroys the scene's root objects, runs frames and forgets the
 * log before the next input. It does not reset state kept elsewhere, which is why PathFile clears
 * the path manager and sets the curve type itself.
 */
#include "targets.h"

#include <glm/common.hpp>
#include <glm/vector_relational.hpp>

#include <cstdlib>

#include "crypto/u_encrypt.h"
#include "engine/assets/bundle.h"
#include "engine/assets/template.h"
#include "flows/version_reply.h"
#include "host/app_config.h"
#include "net/frames.h"
#include "paths/path_comp.h"
#include "paths/path_mgr.h"
#include "support/sandbox.h"
#include "update/file_list_format.h"

namespace fenmo {
namespace {

// Aborts where a throw might seem natural: Feed swallows an Error, so a broken property would pass
// for a refusal.
void Require(bool holds) {
  if (!holds) std::abort();
}

template <class Read>
void MayRefuse(Read read) {
  try {
    read();
  } catch (const Error&) {
    // That is the reader doing its job.
  }
}

void FileList(ByteView input) {
  FileEntities entries = DecodeFileList(input);
  // Decoding must already have refused a name such as "../x", for which ResolveUnder returns
  // nothing.
  for (const auto& entry : entries) Require(ResolveUnder("/data", entry->fileName).has_value());
  Bytes written = EncodeFileList(entries);
  // Compares two encodings, not an encoding with the input, so input that spells the same entries
  // differently still passes.
  Require(EncodeFileList(DecodeFileList(written)) == written);
}

// Path 1, if there is one, is swum with both evaluators.
void PathFile(ByteView input) {
  PathMgr::Instance().Clear();
  PathMgr::Instance().InitByBytes(input);
  for (auto type : {PathComp::CurveType::BSpine, PathComp::CurveType::CatmullRom}) {
    PathComp::curveType = type;
    auto& follower = SceneObject::Create("fish").AddComponent<PathComp>();
    follower.InitPathData(1, PathFaceMode::TopDown2D);
    follower.SetTimeScale(100);
    for (int frame = 0; frame < 3; ++frame) {
      Sandbox::RunFrames();
      Vector3 position = follower.GetTransform().Position();
      Require(!glm::any(glm::isnan(position)));
    }
  }
}

// The first byte is the size of the chunks, which must make no difference.
void FrameStream(ByteView input) {
  if (input.empty()) return;
  auto split = [stream = input.substr(1)](size_t chunk) {
    std::vector<Bytes> payloads;
    FrameSplitter splitter;
    for (size_t at = 0; at < stream.size(); at += chunk) {
      splitter.Feed(stream.substr(at, chunk), [&](ByteView payload) { payloads.emplace_back(payload); });
    }
    return payloads;
  };
  std::vector<Bytes> payloads = split(input.size());
  // The cast and the addition give chunks of 1 to 256 bytes; a chunk of 0 would keep the loop in
  // split from advancing. The run above has a chunk longer than the stream, so it feeds everything
  // at once.
  Require(split(static_cast<uint8_t>(input[0]) + 1) == payloads);
  UEncrypt::SetDesKey("12345678");
  // Wrapped one by one, so that a refused payload does not keep the later ones from being tried.
  for (const Bytes& payload : payloads) MayRefuse([&] { UEncrypt::DESDecryptByBytes(payload); });
}

void Archive(ByteView input) {
  Handle<Bundle> bundle = Bundle::OpenBytes(Bytes(input), "fuzzed");
  for (const std::string& path : bundle->Paths()) bundle->Load<Asset>(path);
  bundle->Unload(Bundle::Assets::Unload);
}

void TemplateFile(ByteView input) {
  AssetFile file(Bundle::Builtin(), "Fuzzed.template.json", Bytes(input));
  std::shared_ptr<Template> loaded = Template::Load(file);
  // The components that start the host, or reach a server, are not what this looks at.
  for (const Component* component : loaded->Root().GetComponentsInChildren<Component>(Inactive::Include)) {
    // One match anywhere, even on an inactive object, leaves the whole template loaded but not
    // instantiated.
    const std::string& type = component->Type().name;
    if (type.ends_with("Main") || type.ends_with("Manager")) return;
  }
  Instantiate(loaded->Root());
  Sandbox::RunFrames(2);
}

void Config(ByteView input) {
  Json config = Json::Parse(input, "config.txt");
  // A refusal here must not end the target, or the override below would go untried.
  MayRefuse([&] { ApplyPackagedConfig(config); });
  ApplyConfigOverride(config);
}

void VersionReply(ByteView input) {
  MayRefuse([&] { ReadVersionOffer(ParseVersionReply(input)); });
  ParseStopNotice(input);
}

}  // namespace

const StringMap<FuzzTarget>& FuzzTargets() {
  static const StringMap<FuzzTarget> targets = {
      {"archive", Archive},
      {"config", Config},
      {"file_list", FileList},
      {"frame_stream", FrameStream},
      {"path_file", PathFile},
      {"template", TemplateFile},
      {"version_reply", VersionReply},
  };
  return targets;
}

void Feed(FuzzTarget target, ByteView input) {
  MayRefuse([&] { target(input); });
  while (!SceneObject::Roots().empty()) DestroyImmediate(*SceneObject::Roots().back());
  Sandbox::RunFrames();
  Sandbox::ForgetLog();
}

}  // namespace fenmo
