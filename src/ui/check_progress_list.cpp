#include "ui/check_progress_list.h"

#include "model/language_texts.h"
#include "ui/qt_text.h"

CheckProgressList::CheckProgressList(QWidget* parent) : QListWidget(parent) {
  setObjectName("Liste_progression");
  setSelectionMode(QAbstractItemView::NoSelection);
}

void CheckProgressList::showStep(const LanguageTexts& texts, RunStep step, int done,
                                 const std::string& name) {
  if (step == RunStep::Reading || done < 1) return;
  const QString line = interfaceText(
      texts, texts.text(step == RunStep::Counting ? Txt::CheckLogCounted : Txt::CheckLogCrossChecked, {name}));
  // The logs are told in the same order in both passes: the done-th line is this log's.
  if (step == RunStep::Counting && done > count()) {
    addItem(line);
  } else if (QListWidgetItem* it = item(done - 1)) {
    it->setText(line);
  }
  scrollToItem(item(done - 1));
}
