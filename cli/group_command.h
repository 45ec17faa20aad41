#pragma once

#include "command.h"

namespace homophon::cli {

// Shows a cleaned text in blocks of five characters.
class GroupCommand : public Command {
  public:
    GroupCommand();

  protected:
    QList<QCommandLineOption> options() const override;
    int run(const QCommandLineParser& parser) override;
};

}  // namespace homophon::cli
