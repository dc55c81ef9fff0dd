#include "ui/lazy_standard_icon.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPixmap>

namespace {

QImage argb(const QPixmap& pixmap) { return pixmap.toImage().convertToFormat(QImage::Format_ARGB32); }

// The icon drawn as the style's own at every size and mode asked for: the small image
// where it serves, the whole icon where a larger one is asked for.
TEST(LazyStandardIconTest, DrawsAsTheStylesOwnIconAtEverySize) {
  QStyle* style = QApplication::style();
  for (QStyle::StandardPixmap which :
       {QStyle::SP_DialogOpenButton, QStyle::SP_FileDialogContentsView, QStyle::SP_ArrowBack,
        QStyle::SP_MediaPause}) {  // the last one's small image is not its smallest
    SCOPED_TRACE(which);
    const QIcon own = style->standardIcon(which);
    for (int side : {16, 12, 32, 48}) {  // a small one first, as a button asks
      SCOPED_TRACE(side);
      const QIcon lazy = lazy_standard_icon(style, which);
      for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active}) {
        EXPECT_EQ(lazy.actualSize(QSize(side, side), mode), own.actualSize(QSize(side, side), mode));
        EXPECT_EQ(argb(lazy.pixmap(side, mode)), argb(own.pixmap(side, mode)));
      }
      // Painted, as a button paints it.
      QImage drawn(side, side, QImage::Format_ARGB32), expected = drawn;
      drawn.fill(Qt::transparent);
      expected.fill(Qt::transparent);
      {
        QPainter painter(&drawn);
        lazy.paint(&painter, QRect(0, 0, side, side));
      }
      {
        QPainter painter(&expected);
        own.paint(&painter, QRect(0, 0, side, side));
      }
      EXPECT_EQ(drawn, expected);
    }
  }
}

}  // namespace
