#include "ui/check_progress_list.h"

#include "model/language_texts.h"
#include "ui/check_step_delegate.h"
#include "ui/qt_text.h"

CheckProgressList::CheckProgressList(QWidget* parent) : QListWidget(parent) {
  setObjectName("Liste_progression");
  setSelectionMode(QAbstractItemView::NoSelection);
  setItemDelegate(new CheckStepDelegate(this));
}

void CheckProgressList::showStep(const LanguageTexts& texts, RunStep step, int done,
                                 const std::string& name) {
  if (step == RunStep::Reading || done < 1) return;
  const QString line = interfaceText(
      texts, texts.text(step == RunStep::Counting ? Txt::CheckLogCounted : Txt::CheckLogCrossChecked, {name}));
  // The logs are told in the same order in both passes: the done-th line is this log's,
  // read then counted, or cross-checked too.
  const int steps_done = step == RunStep::Counting ? 2 : 3;
  if (step == RunStep::Counting && done > count()) addItem(line);
  if (QListWidgetItem* it = item(done - 1)) {
    it->setText(line);
    it->setData(CheckStepDelegate::kStepsDoneRole, steps_done);
  }
  scrollToItem(item(done - 1));
}
