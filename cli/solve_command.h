#pragma once

#include "command.h"

namespace homophon::cli {

// Recovers the key set and the plaintext of a ciphertext from the ciphertext alone.
class SolveCommand : public Command {
  public:
    SolveCommand();

  protected:
    QList<QCommandLineOption> options() const override;
    int run(const QCommandLineParser& parser) override;
};

}  // namespace homophon::cli
