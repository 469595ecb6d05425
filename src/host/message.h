#pragma once

#include <any>
#include <optional>
#include <string>
#include <vector>

namespace fenmo {

struct NotiConst {
  static constexpr const char* START_UP = "StartUp";
  static constexpr const char* DISPATCH_MESSAGE = "DispatchMessage";
  static constexpr const char* UPDATE_MESSAGE = "UpdateMessage";
  static constexpr const char* UPDATE_EXTRACT = "UpdateExtract";
  static constexpr const char* UPDATE_DOWNLOAD = "UpdateDownload";
  static constexpr const char* UPDATE_PROGRESS = "UpdateProgress";
};

// What the facade hands to commands and views.
class IMessage {
 public:
  virtual ~IMessage() = default;

  virtual const std::string& Name() const = 0;
  virtual const std::any& Body() const = 0;
  virtual void SetBody(std::any body) = 0;
  virtual const std::optional<std::string>& Type() const = 0;
  virtual void SetType(std::optional<std::string> type) = 0;
  virtual std::string ToString() const = 0;
};

class Message final : public IMessage {
 public:
  explicit Message(std::string name, std::any body = {}, std::optional<std::string> type = {})
      : m_name(std::move(name)), m_type(std::move(type)), m_body(std::move(body)) {}

  const std::string& Name() const override { return m_name; }
  const std::any& Body() const override { return m_body; }
  void SetBody(std::any body) override { m_body = std::move(body); }
  const std::optional<std::string>& Type() const override { return m_type; }
  void SetType(std::optional<std::string> type) override { m_type = std::move(type); }
  std::string ToString() const override;

 private:
  std::string m_name;
  std::optional<std::string> m_type;
  std::any m_body;
};

// A text or a number as itself, no body as "null", and anything else as the name of its type.
std::string BodyText(const std::any& body);

// Ready-made bodies: an event's name with one parameter, and with several.
struct NotiData {
  std::string evName;
  std::any evParam;
};

struct ThreadEvent {
  std::string Key;
  std::vector<std::any> evParams;
};

}  // namespace fenmo
