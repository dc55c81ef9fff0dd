#include "ui/wrapping_label.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QLabel>
#include <algorithm>

namespace {

// The heights and the line width a wrapping label remembers are those a plain wrapping label gives for the
// same text, font and style, after each of them changed between two questions.
TEST(WrappingLabelTest, GivesAPlainLabelsHeightsAfterEachChange) {
  WrappingLabel remembering;
  QLabel plain;
  plain.setWordWrap(true);
  const auto same = [&](const char* what) {
    SCOPED_TRACE(what);
    for (int width : {60, 200, 60, 900, 37})
      EXPECT_EQ(remembering.heightForWidth(width), plain.heightForWidth(width)) << width;
    EXPECT_EQ(remembering.lineWidth(),
              std::max(1, plain.fontMetrics().horizontalAdvance(plain.text())));
  };
  for (QLabel* l : {static_cast<QLabel*>(&remembering), &plain}) l->setText("F5XYZ, France");
  same("a short text");
  for (QLabel* l : {static_cast<QLabel*>(&remembering), &plain})
    l->setText("score 0 : 3 points, 0 multiplicateurs, dernier contact il y a 12 minutes");
  same("a longer text");
  QFont big = plain.font();
  big.setPixelSize(30);
  for (QLabel* l : {static_cast<QLabel*>(&remembering), &plain}) l->setFont(big);
  same("a larger font");
  for (QLabel* l : {static_cast<QLabel*>(&remembering), &plain})
    l->setStyleSheet("QLabel { font-size: 9px; }");
  same("a style sheet");
}

}  // namespace
