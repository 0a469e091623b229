#pragma once
// "Ver imagen": one picture file shown fitted to the window (never enlarged), its path as the
// caption. The caller sets pImagen and shows it modally (MuestraImgNew); a fresh window each
// time. A picture that cannot be loaded goes to the common error routine as "Load" (retry,
// ignore or leave) and the window opens without it.

#include <QDialog>
#include <QImage>
#include <QString>

class QLabel;

namespace articles {

class FrmImgNew : public QDialog {
 public:
  explicit FrmImgNew(QWidget* parent = nullptr);

  QString pImagen;

  QImage Image1;              // the loaded picture
  QLabel* Picture1 = nullptr;  // where it is drawn; covers the window

  void Form_Load();
  void Escalar_Imagen(const QImage& Img1, QLabel* Destino);

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Form_Activate();
  void Form_Resize();
  bool activado_ = false;
};

// Opens the viewer on `ruta` modally; nothing when the path is empty.
void MuestraImgNew(const QString& ruta, QWidget* parent);

}  // namespace articles
