/*
 * Shows a local HTML guide in a QTextBrowser that follows only links to files on disk and scales
 * its pictures to the window's width. The constructor wires the browser's link clicks, its
 * horizontal scroll range, its source changes and a resize filter on its viewport, and every one
 * of these paths but a link click ends in fitPictures. fitPictures keeps the last width it fitted
 * in fitted_width_, so the same width again does nothing, while setting it to -1 forces the next
 * fit. showSection loads a page only when it is not the shown one, then scrolls to the section and
 * brings the window forward.
 */
#include "ui/help_window.h"

#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QPixmap>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>
#include <QVBoxLayout>

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("HelpWindow");
  auto* column = new QVBoxLayout(this);
  column->setContentsMargins(0, 0, 0, 0);
  browser_ = new QTextBrowser(this);
  browser_->setObjectName("HelpBrowser");
  // Links between the sections and to the pages beside the guide are followed here; a link
  // leaving the program folder is not followed at all.
  browser_->setOpenLinks(false);
  browser_->setOpenExternalLinks(false);
  // A link is resolved against the shown page. A link to the same file, fragments aside, only
  // scrolls to its anchor; a link to another existing local file loads that file; a link that is
  // not a local file, or points to a missing file, is dropped.
  connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
    const QUrl target = browser_->source().resolved(link);
    if (!target.isLocalFile()) return;
    if (target.adjusted(QUrl::RemoveFragment) == browser_->source().adjusted(QUrl::RemoveFragment))
      browser_->scrollToAnchor(target.fragment());
    else if (QFileInfo::exists(target.toLocalFile()))
      browser_->setSource(target);
  });
  column->addWidget(browser_);
  // The viewport's resizes reach eventFilter, which fits the pictures again.
  browser_->viewport()->installEventFilter(this);
  // The page laid out wider than the window (its width known late): fitted again.
  connect(browser_->horizontalScrollBar(), &QScrollBar::rangeChanged, this, [this](int, int most) {
    // A range of zero means no horizontal overflow and needs no fit; a positive one means the page
    // is wider than the viewport, so the cached width is cleared to force a fit even at the same
    // room.
    if (most <= 0) return;
    fitted_width_ = -1;
    fitPictures();
  });
  // A new page's pictures have not been fitted yet, so the width cached for the previous page is
  // cleared.
  connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
    fitted_width_ = -1;
    fitPictures();
  });
  resize(760, 600);
}

namespace {

// The size of an image resource in whichever form the document holds it: a QImage, a QPixmap, or
// raw bytes decoded here. It is an empty size when none of these yields a picture, and fitPictures
// skips such pictures.
QSize natural_size(const QVariant& picture) {
  if (picture.canConvert<QImage>() && !picture.value<QImage>().isNull())
    return picture.value<QImage>().size();
  if (picture.canConvert<QPixmap>() && !picture.value<QPixmap>().isNull())
    return picture.value<QPixmap>().size();
  return QImage::fromData(picture.toByteArray()).size();
}

}  // namespace

void HelpWindow::fitPictures() {
  QTextDocument* page = browser_->document();
  // The width beside a vertical scroll bar, whether one shows yet or not: a bar coming or
  // going does not change the pictures, nor move the page under the reader.
  const int room = browser_->contentsRect().width() -
                   browser_->verticalScrollBar()->sizeHint().width() -
                   2 * static_cast<int>(page->documentMargin()) - 4;
  // No room yet (the window is not laid out) or a width already fitted leaves the page untouched.
  // With a 760 pixel contents rect, a 15 pixel bar and a document margin of 4, room is 760 - 15 -
  // 8 - 4 = 733.
  if (room <= 0 || room == fitted_width_) return;
  fitted_width_ = room;
  QTextCursor cursor(page);
  for (QTextBlock block = page->begin(); block.isValid(); block = block.next()) {
    // The paragraph's own margins (the page's style gives its body some) are taken off.
    const QTextBlockFormat paragraph = block.blockFormat();
    // The indent counts in steps, each page->indentWidth() pixels wide.
    const int block_room = room - static_cast<int>(paragraph.leftMargin() +
                                                   paragraph.rightMargin() +
                                                   paragraph.indent() * page->indentWidth());
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment part = it.fragment();
      if (!part.charFormat().isImageFormat()) continue;
      QTextImageFormat picture = part.charFormat().toImageFormat();
      const QSize natural = natural_size(page->resource(QTextDocument::ImageResource,
                                                        QUrl(picture.name())));
      if (natural.isEmpty()) continue;
      // A picture is never wider than itself nor than its paragraph's room, and at least 1 pixel
      // wide. A 1200x600 picture in 733 pixels becomes 733 wide and 366.5 high; a 300 pixel
      // picture stays 300.
      const int width = std::max(1, std::min(natural.width(), block_room));
      // Skipping a picture already at that width avoids rewriting its format, which would change
      // the document once more.
      if (static_cast<int>(picture.width()) == width) continue;
      picture.setWidth(width);
      picture.setHeight(static_cast<double>(natural.height()) * width / natural.width());
      // The picture's fragment is selected and its format replaced; the image name stays in the
      // format.
      cursor.setPosition(part.position());
      cursor.setPosition(part.position() + part.length(), QTextCursor::KeepAnchor);
      cursor.setCharFormat(picture);
    }
  }
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == browser_->viewport() && event->type() == QEvent::Resize) fitPictures();
  // The event is passed on and never consumed here.
  return QWidget::eventFilter(watched, event);
}

void HelpWindow::showSection(const QString& page, const QString& section,
                             const QString& missing) {
  if (page.isEmpty()) {
    // An empty path shows the message as plain text in place of the page.
    browser_->setPlainText(missing);
  } else {
    QUrl url = QUrl::fromLocalFile(page);
    // Only a different file is set, so reopening help keeps the shown page. The current source's
    // fragment is left out of the comparison.
    if (browser_->source().adjusted(QUrl::RemoveFragment) != url) browser_->setSource(url);
    browser_->scrollToAnchor(section);
  }
  show();
  raise();
  activateWindow();
  browser_->setFocus();
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
  // Only a bare Escape closes; every other key goes to QWidget.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}
