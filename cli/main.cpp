#include <QCoreApplication>

#include "tool.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName("homophon-cli");
    QCoreApplication::setApplicationVersion(HOMOPHON_VERSION);
    return homophon::cli::runTool(QCoreApplication::arguments());
}
