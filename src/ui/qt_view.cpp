/*
 * Implements the core's LogView with modal Qt message boxes and file dialogs opened over parent_.
 * The boxes and dialogs show their texts through shown(), so texts from the language file use its
 * code page once setLanguageTexts has been called. Each file choice goes through its replaceable
 * function when one is set, and through the standard dialog otherwise. Paths go out and come back
 * as system bytes.
 */
#include "ui/qt_view.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>

#include "ui/qt_text.h"

// Without language texts, every text is read as Windows-1252.
QString QtView::shown(const std::string& text) const {
  return language_ ? interfaceText(*language_, text) : toQt(text);
}

void QtView::showError(const std::string& text) {
  QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), shown(text),
                  QMessageBox::Ok, parent_);
  box.setObjectName("ErrorBox");
  box.exec();
}

void QtView::showInfo(const std::string& text) {
  QMessageBox box(QMessageBox::Information, QApplication::applicationName(), shown(text),
                  QMessageBox::Ok, parent_);
  box.setObjectName("InfoBox");
  box.exec();
}

LogView::Answer QtView::askYesNoCancel(const std::string& text) {
  QMessageBox box(QMessageBox::Question, QApplication::applicationName(), shown(text),
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, parent_);
  box.setObjectName("QuestionBox");
  // Any result other than Yes or No, such as a box closed without pressing a button, counts as
  // Cancel.
  switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return Answer::Cancel;
  }
}

bool QtView::askOkCancel(const std::string& text) {
  QMessageBox box(QMessageBox::Question, QApplication::applicationName(), shown(text),
                  QMessageBox::Ok | QMessageBox::Cancel, parent_);
  box.setObjectName("QuestionBox");
  return box.exec() == QMessageBox::Ok;
}

void QtView::beep() { QApplication::beep(); }

void QtView::setBusy(bool busy) {
  // Calls must pair: each true pushes a wait cursor onto Qt's cursor stack and each false pops
  // one, so an unmatched true leaves the cursor busy.
  if (busy)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

std::string QtView::askSavePath(const std::string& title, const std::string& folder) {
  QString qfolder = pathToQt(folder);
  // When set, the replacement gets the converted title and folder but no filter or overwrite
  // option.
  QString chosen = chooseSavePath
                       ? chooseSavePath(shown(title), qfolder)
                       : QFileDialog::getSaveFileName(
                             parent_, shown(title), qfolder,
                             language_ ? work_file_filter(*language_) : QString("*.160"), nullptr,
                             QFileDialog::DontConfirmOverwrite);
  // A cancelled dialog gives an empty QString, and so an empty path.
  return pathFromQt(chosen);
}

std::string QtView::askLogToImport(const std::string& title, const std::string& folder) {
  const QString qfolder = pathToQt(folder);
  // The replacement chooser gets only the folder; the title is used by the standard dialog alone.
  const QString chosen =
      chooseLogToImport
          ? chooseLogToImport(qfolder)
          : QFileDialog::getOpenFileName(
                parent_, shown(title), qfolder,
                "ADIF, Cabrillo (*.adi *.ADI *.adif *.ADIF *.log *.LOG *.cbr *.CBR *.txt *.TXT);;"
                "* (*)");
  return pathFromQt(chosen);
}
