#pragma once

#include "command.h"

namespace homophon::cli {

// Cleans a text and encrypts it under the key set of a key-set file.
class EncryptCommand : public Command {
  public:
    EncryptCommand();

  protected:
    QList<QCommandLineOption> options() const override;
    int run(const QCommandLineParser& parser) override;
};

}  // namespace homophon::cli
