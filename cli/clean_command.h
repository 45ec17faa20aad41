#pragma once

#include "command.h"

namespace homophon::cli {

// Cleans a text into the cipher alphabet.
class CleanCommand : public Command {
  public:
    CleanCommand();

  protected:
    QList<QCommandLineOption> options() const override;
    int run(const QCommandLineParser& parser) override;
};

}  // namespace homophon::cli
