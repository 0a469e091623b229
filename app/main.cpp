// ventas: the sales and point-of-sale program.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow w;
  w.setWindowTitle(QStringLiteral("Carga de Comprobantes de Ventas"));
  w.setCentralWidget(new QLabel(QStringLiteral("ventas")));
  w.show();
  return app.exec();
}
