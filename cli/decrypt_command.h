#pragma once

#include "command.h"

namespace homophon::cli {

// Decrypts a ciphertext with the key cells of a key-set file.
class DecryptCommand : public Command {
  public:
    DecryptCommand();

  protected:
    QList<QCommandLineOption> options() const override;
    int run(const QCommandLineParser& parser) override;
};

}  // namespace homophon::cli
