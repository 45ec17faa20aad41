#pragma once

#include "command.h"

namespace homophon::cli {

// Draws a random key set and writes its key-set text.
class KeySetCommand : public Command {
  public:
    KeySetCommand();

  protected:
    QList<QCommandLineOption> options() const override;
    int run(const QCommandLineParser& parser) override;
};

}  // namespace homophon::cli
