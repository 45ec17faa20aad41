/*
 * Calls a handler and turns a std::exception it throws into an error box.
 */
#include "window/toolkit/handlers.h"

#include "window/toolkit/dialogs.h"

namespace homophon::toolkit {

void runHandler(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const Error& error) {
        // Error is caught first because it derives from std::exception; its text is held as UTF-8,
        // not in the local encoding.
        showErrorBox(error.message());
    } catch (const std::exception& error) {
        showErrorBox(QString::fromLocal8Bit(error.what()));
    }
}

}  // namespace homophon::toolkit
