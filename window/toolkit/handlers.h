// How the window's event handlers fail: a toolkit operation throws Error, and the dispatcher that
// runs every handler shows it in the error box.
#pragma once

#include <QString>

#include <functional>
#include <stdexcept>

namespace homophon::toolkit {

// A failing toolkit operation. The message is shown to the user as it stands.
class Error : public std::runtime_error {
  public:
    explicit Error(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString message() const { return QString::fromStdString(what()); }
};

// Runs one event handler. An exception raised inside it ends the handler and is shown in the
// error box; the program goes on.
void runHandler(const std::function<void()>& handler);

}  // namespace homophon::toolkit
