#pragma once

#include <QByteArray>
#include <QLoggingCategory>
#include <QString>
#include <optional>

namespace platform {

// Where the open requests are logged: those received and those refused.
Q_DECLARE_LOGGING_CATEGORY(lcOpenRequests)

// A request to the running program, as the partner system sends it: "execute" asks it to open a
// workbook; "poke" sets the text of one of its items (only "SetFileName"). The wire form is
// described in docs/open-request-protocol.md.
struct OpenRequest {
    enum class Kind { Execute, Poke };
    Kind kind = Kind::Execute;
    QString item; // the poked item; empty for Execute
    QString text; // the workbook path (Execute) or the poked text; empty or absolute

    static OpenRequest execute(const QString& path) { return {Kind::Execute, {}, path}; }
    static OpenRequest poke(const QString& item, const QString& text) {
        return {Kind::Poke, item, text};
    }
    bool operator==(const OpenRequest&) const = default;
};

namespace protocol {
inline constexpr char kVersion[] = "FESTERIA-OPEN/1";
inline constexpr char kExecute[] = "EXECUTE";
inline constexpr char kPoke[] = "POKE";
inline constexpr char kSetFileNameItem[] = "SetFileName";
inline constexpr char kAcknowledged[] = "OK";
inline constexpr char kRefused[] = "ERROR";
// The longest request line, its line feed included.
inline constexpr qsizetype kMaxLineBytes = 8192;
} // namespace protocol

// A request line read from the wire, or why it was refused.
struct ParsedRequest {
    std::optional<OpenRequest> request;
    QString error;
};

// Parses one request line, without its line feed.
ParsedRequest parseRequestLine(const QByteArray& line);
// The line that carries `request`, line feed included; nullopt when it cannot be sent (a text
// with a control character, a relative path, an unknown item, too long).
std::optional<QByteArray> formatRequestLine(const OpenRequest& request, QString* error = nullptr);
// The reply lines.
QByteArray acknowledgementLine();
QByteArray refusalLine(const QString& reason);

} // namespace platform
