// The start-up benchmark's reference (bench/startup_bench.cpp): a bare Qt window of the given
// size, in a program that links Qt Widgets only.
//
//   bench_startup_bare width height
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("bare"));
    if (argc == 3)
        window.resize(QString::fromLatin1(argv[1]).toInt(), QString::fromLatin1(argv[2]).toInt());
    window.show();
    return app.exec();
}
