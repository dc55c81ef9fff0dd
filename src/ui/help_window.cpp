#include "ui/help_window.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QTextBrowser>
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
  connect(browser_, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
    const QUrl target = browser_->source().resolved(link);
    if (!target.isLocalFile()) return;
    if (target.adjusted(QUrl::RemoveFragment) == browser_->source().adjusted(QUrl::RemoveFragment))
      browser_->scrollToAnchor(target.fragment());
    else if (QFileInfo::exists(target.toLocalFile()))
      browser_->setSource(target);
  });
  column->addWidget(browser_);
  resize(760, 600);
}

void HelpWindow::showSection(const QString& page, const QString& section,
                             const QString& missing) {
  if (page.isEmpty()) {
    browser_->setPlainText(missing);
  } else {
    QUrl url = QUrl::fromLocalFile(page);
    if (browser_->source().adjusted(QUrl::RemoveFragment) != url) browser_->setSource(url);
    browser_->scrollToAnchor(section);
  }
  show();
  raise();
  activateWindow();
  browser_->setFocus();
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QWidget::keyPressEvent(event);
}
