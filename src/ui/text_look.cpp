/*
 * Sets a caption's weight and WindowText colour through copies of its font and palette; the pixel
 * size changes only when it is positive.
 */
#include "ui/text_look.h"

#include <QFont>
#include <QPalette>
#include <QWidget>

void set_text_look(QWidget* caption, QColor color, bool bold, int pixel_size) {
  QFont font = caption->font();
  font.setBold(bold);
  if (pixel_size > 0) font.setPixelSize(pixel_size);
  caption->setFont(font);
  QPalette palette = caption->palette();
  palette.setColor(QPalette::WindowText, color);
  caption->setPalette(palette);
}
