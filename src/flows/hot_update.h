#pragma once

#include "engine/core/routine.h"
#include "flows/version_reply.h"
#include "update/get_update_files_task.h"

namespace fenmo {

// The road from the version service's offer to installed base resources. The version checker and the
// older, script-driven check both take it, and override the steps in which they differ. Main thread only.
class HotUpdate {
 public:
  // After GaveUp the game starts with what it has.
  enum class Outcome { Installed, UpToDate, GaveUp, PlayerQuits };

  virtual ~HotUpdate() = default;

  // Reads the element, and stores what it says in the configuration. Raises an Error for a faulty one.
  static VersionOffer Accept(const VersionElement& element);

  // Closes the progress panel at its end, or else quits the application.
  RoutineOf<Outcome> Follow(VersionOffer offer);

 protected:
  enum class Answer { Confirm, Cancel, NotShown };

  // The texts of a notice dialog with two buttons. An empty title leaves title and labels as they are.
  struct Question {
    std::string text;
    std::string title;
    std::string cancel;
    std::string confirm;
  };

  static RoutineOf<Answer> Ask(Question question, bool stay = false);
  // Nobody can answer a dialog that cannot be shown, so then the game starts without the update.
  static Outcome OutcomeOfRefusal(Answer answer);
  // Closes the progress panel, or quits.
  static Outcome Conclude(Outcome outcome);

  // `message` has "{0}" for the size. Confirming quits a store edition, whose player goes to the store.
  static RoutineOf<Outcome> AskToInstall(NewApplication application, const char* message, const char* confirm,
                                         bool isStoreEdition);

  virtual RoutineOf<Outcome> OfferApplication(NewApplication application) = 0;
  virtual RoutineOf<Outcome> UpdateFrom(std::string hotresUrl) = 0;
  // For UpdateFrom: repeats from the tag's fetch for as long as the player retries.
  RoutineOf<Outcome> CheckHotRes();

  // The server's list tag, or nothing after logging why.
  virtual RoutineOf<std::optional<std::string>> FetchTag(std::string url) = 0;
  virtual int ListTimeout() const = 0;
  virtual void OnCompared(const GetUpdateFilesTask& task) = 0;
  virtual Question MobileDataQuestion(const std::string& megabytes) const = 0;
  virtual RoutineOf<bool> Download(FileEntities packages) = 0;
  virtual void UnloadBundles() = 0;

 private:
  RoutineOf<Answer> AskToUseNetwork(int64_t size) const;
  // What to tell the player when a stage fails.
  RoutineOf<std::optional<std::string>> Install(const GetUpdateFilesTask& task);
};

}  // namespace fenmo
