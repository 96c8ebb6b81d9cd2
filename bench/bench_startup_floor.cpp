// The floor of the start-up benchmark: a trivial Qt Widgets program, a label in a main window,
// timed to its first paint exactly as the programs are (bench_startup).
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

#include "bench/startup_probe.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    bench::FirstPaintProbe probe;
    QMainWindow window;
    window.setCentralWidget(new QLabel(QStringLiteral("Hello")));
    window.resize(800, 570);
    window.show();
    return app.exec();
}
