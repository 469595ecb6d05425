#pragma once

#include "flows/hot_update.h"
#include "lua/function.h"

namespace fenmo {

// The boot update: asks the version service, and then offers the new application or brings the base
// resources up to date. Its routine, which runs on the root object, keeps it alive. Main thread only.
class CheckGameVersion final : public Object, private HotUpdate {
 public:
  using OnCompleteEvent = std::function<void(bool isHotres, bool isSucces)>;
  // In Chinese, English, Vietnamese, Thai and Indonesian.
  using Labels = std::vector<std::string>;

  // Both hear whether an update was installed, and whether the check ran to its end. Neither is called
  // when the player quits.
  OnCompleteEvent OnComplete;
  lua::Function OnCompleteCB;
  // When there is something to install.
  lua::Function OnStartHotres;

  Labels TitleName = {"版本更新", "Version update", "Cập nhật phiên bản", "การอัปเดตเวอร์ชัน",
                      "Pembaruan versi"};
  Labels BtnName = {"更新", "Update", "Cập nhật", "อัปเดต", "Pembaruan"};
  Labels CanCel = {"取消", "Cancel", "Hủy bỏ", "ยกเลิก", "Membatalkan"};
  // For the scripts' own use.
  Labels CanCelJump = {"跳过", "Skip", "Bỏ qua", "ข้าม", "Lewati"};
  // Of the file list's fetch, in seconds.
  int update_timeout = 20;

  void Start();
  void OnTaskCompelete(bool isHotres, bool isSucces);

 private:
  static Routine Run(Handle<CheckGameVersion> self);
  RoutineOf<Outcome> QueryVersion();

  RoutineOf<Outcome> OfferApplication(NewApplication application) override;
  RoutineOf<Outcome> UpdateFrom(std::string hotresUrl) override;
  RoutineOf<std::optional<std::string>> FetchTag(std::string url) override;
  int ListTimeout() const override { return update_timeout; }
  void OnCompared(const GetUpdateFilesTask& task) override;
  Question MobileDataQuestion(const std::string& megabytes) const override;
  RoutineOf<bool> Download(FileEntities packages) override;
  void UnloadBundles() override;
};

}  // namespace fenmo
