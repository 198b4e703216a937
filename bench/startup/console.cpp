// The yardstick for a command's start-up: a Qt console program that makes its application
// object, prints one line and exits.
#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTextStream(stdout) << QStringLiteral("收获时间\t2024/3/1 12:00:00") << Qt::endl;
    return 0;
}
