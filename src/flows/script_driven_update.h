#pragma once

#include "flows/hot_update.h"

namespace fenmo {

// The older form of the boot update, for scripts that have asked the version service themselves: see
// GameManager::CheckUpdate. Its texts are Chinese only, and it downloads with the configured engine.
class ScriptDrivenUpdate final : public HotUpdate {
 public:
  explicit ScriptDrivenUpdate(int listTimeout) : listTimeout_(listTimeout) {}

  // Whether it gave up because the tag or the list could not be had.
  bool FetchFailed() const { return fetchFailed_; }
  // Why the comparison failed, if it did.
  const std::optional<std::string>& TaskError() const { return taskError_; }

 private:
  RoutineOf<Outcome> OfferApplication(NewApplication application) override;
  RoutineOf<Outcome> UpdateFrom(std::string hotresUrl) override;
  RoutineOf<std::optional<std::string>> FetchTag(std::string url) override;
  int ListTimeout() const override { return listTimeout_; }
  void OnCompared(const GetUpdateFilesTask& task) override;
  Question MobileDataQuestion(const std::string& megabytes) const override;
  RoutineOf<bool> Download(FileEntities packages) override;
  void UnloadBundles() override;

  int listTimeout_;
  bool fetchFailed_ = false;
  std::optional<std::string> taskError_;
};

}  // namespace fenmo
