// The start window's twin for the start-up benchmarks: the same widgets in the same layout,
// with the same French texts, tips, flags and icons, and nothing behind them (no settings,
// language file, work file, reference file or handler). Built from the program's own widget
// classes and pictures, and from Qt alone otherwise. Prints "start window painted" at its
// first paint, as the program does with KOVA_REPORT_FIRST_PAINT, so that the program's
// start beside it is what the program does beyond showing that window.
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <cstdio>
#include <cstdlib>

#include "bench_arguments.h"
#include "ui/clickable_label.h"
#include "ui/elided_label.h"
#include "ui/first_paint.h"
#include "ui/lazy_standard_icon.h"
#include "ui/text_look.h"
#include "ui/upper_line_edit.h"

namespace {

// The label is parented to the window first; adding it to a layout later places it where it
// belongs.
QLabel* caption(QWidget* parent, const QString& text) { return new QLabel(text, parent); }

// With `upper` set, an UpperLineEdit replaces the plain QLineEdit; an empty tip leaves the field
// with no tooltip.
QLineEdit* edit(QWidget* parent, const QString& tip = {}, bool upper = false) {
  QLineEdit* e = upper ? new UpperLineEdit(parent) : new QLineEdit(parent);
  e->setToolTip(tip);
  return e;
}

// Editable boxes take typed text; the DXCC box is built non-editable, so it only offers its items.
QComboBox* list(QWidget* parent, const QString& tip, bool editable) {
  auto* box = new QComboBox(parent);
  box->setEditable(editable);
  box->setToolTip(tip);
  return box;
}

// The window as the program shows it on a first start in French, before anything is typed.
void build(QWidget& window) {
  window.setWindowTitle("Concours KOVA-160z");
  // The outer layout has no margins and holds only the scroll area; because the content widget is
  // resizable, it fills the window and scrolls only once the window is smaller than the content.
  auto* outer = new QVBoxLayout(&window);
  outer->setContentsMargins(0, 0, 0, 0);
  auto* scroll = new QScrollArea(&window);
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  outer->addWidget(scroll);
  auto* content = new QWidget(scroll);
  scroll->setWidget(content);
  auto* root = new QVBoxLayout(content);

  auto* top = new QHBoxLayout;
  QLabel* titre = caption(&window, "CONCOURS KOVA 160z");
  set_text_look(titre, Qt::darkBlue, true, 20);
  top->addWidget(titre);
  top->addStretch(1);
  // Each of the five flags is loaded from the resource path built from its code, which is also its
  // tooltip. Tab focus makes a flag reachable from the keyboard, and its focus frame is drawn in
  // dark blue.
  for (const char* code : {"F", "G", "DL", "PA", "HA"}) {
    auto* flag = new ClickableLabel(&window);
    flag->setPixmap(QPixmap(QString(":/flags/%1.png").arg(code)));
    flag->setToolTip(code);
    flag->setCursor(Qt::PointingHandCursor);
    flag->setFocusPolicy(Qt::TabFocus);
    flag->setFocusFrame(2, Qt::darkBlue);
    top->addWidget(flag);
  }
  root->addLayout(top);
  // KOVA_VERSION is joined to the literal at compile time, so it must expand to a string literal.
  root->addWidget(caption(&window, "Version V " KOVA_VERSION));

  auto* station = new QGroupBox("Caract\u00e9ristiques de la station", &window);
  auto* grid = new QGridLayout(station);
  // Only the field columns 1 and 3 stretch, so the label columns 0 and 2 keep their natural width.
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(3, 1);
  grid->setHorizontalSpacing(10);
  int line = 0;
  // A line with no second field has its field span columns 1 to 3. Otherwise the line takes four
  // cells: label, field, label, field. `line` advances after each call, so lines appear in call
  // order.
  auto add_line = [&](const QString& label, QWidget* field, const QString& label2 = {},
                      QWidget* field2 = nullptr) {
    QLabel* first = caption(&window, label);
    first->setBuddy(field);
    grid->addWidget(first, line, 0);
    if (!field2) {
      grid->addWidget(field, line, 1, 1, 3);
    } else {
      grid->addWidget(field, line, 1);
      QLabel* second = caption(&window, label2);
      second->setBuddy(field2);
      grid->addWidget(second, line, 2);
      grid->addWidget(field2, line, 3);
    }
    ++line;
  };
  QLineEdit* call = edit(&window, "Indicatif de la station", true);
  QComboBox* club = list(&window, "Club de la station", true);
  club->setMaxVisibleItems(15);
  QComboBox* classe = list(&window, "Classe puissance", true);
  classe->addItems({"A: KOVA P>=150W", "B: KOVA 10W< P <150W", "C: KOVA P<=10W",
                    "D: Not KOVA mbr.", "E: SWL"});
  // Index 1 selects "B: KOVA 10W< P <150W" as the shown class.
  classe->setCurrentIndex(1);
  QComboBox* dxcc = list(&window, "DXCC \u00e0 modifier si celui propos\u00e9 est faux", false);
  dxcc->setMaxVisibleItems(5);
  QLineEdit* utc = edit(&window, "Heures \u00e0 ajouter \u00e0 l'heure locale pour obtenir "
                                 "l'heure UTC");
  utc->setText("0");
  // The operator field is upper-case like the call and has no tooltip.
  add_line("Call (ex: F6xxx/P/M...)", call, "Op\u00e9rateur", edit(&window, {}, true));
  add_line("Club", club, "Club n\u00b0", edit(&window, "N\u00b0 de club (0 si <Non Membre>)"));
  add_line("Cat\u00e9gorie", classe, "DXCC", dxcc);
  add_line("Pr\u00e9nom", edit(&window, "Votre pr\u00e9nom", true), "Nom",
           edit(&window, "Votre nom", true));
  add_line("Rue", edit(&window, "Adresse 1"));
  add_line("Ville", edit(&window, "Adresse 2"), "Code postal", edit(&window, "Zip"));
  add_line("Pays", edit(&window, "Votre pays"), "D\u00e9calage UTC ", utc);
  root->addWidget(station);

  auto* lower = new QHBoxLayout;
  auto* file_box = new QGroupBox(&window);
  auto* file_form = new QFormLayout(file_box);
  auto* creer = new QPushButton("Cr\u00e9er", &window);
  creer->setToolTip("Cr\u00e9ation d'un nouveau fichier / r\u00e9pertoire");
  // Each tool button shows its text beside an icon from the window's style, with a flat look until
  // hovered.
  auto tool = [&](const QString& text, const QString& tip, QStyle::StandardPixmap icon) {
    auto* b = new QToolButton(&window);
    b->setText(text);
    b->setToolTip(tip);
    b->setAutoRaise(true);
    b->setIcon(lazy_standard_icon(window.style(), icon));
    b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    return b;
  };
  file_form->addRow(caption(&window, "Nouveau Fichier"), creer);
  file_form->addRow(caption(&window, "Fichier Existant"),
                    tool("Charger", "Charger une fichier existant", QStyle::SP_DialogOpenButton));
  // A row given a single widget spans both columns of the form. The "&" makes J the mnemonic
  // letter of this button.
  file_form->addRow(tool("Importer un &journal ADIF ou Cabrillo...", {},
                         QStyle::SP_FileDialogContentsView));
  // The file name shows in red and is elided to fit when it is wider than its space.
  auto* nomfichier = new ElidedLabel(&window);
  set_text_look(nomfichier, Qt::red);
  nomfichier->setFullText("Fichier \u00e0 cr\u00e9er ou \u00e0 charger");
  file_form->addRow(nomfichier);
  // Kept empty and hidden, as on a first start, but still present in the form.
  QLabel* bienvenue = caption(&window, "");
  bienvenue->setWordWrap(true);
  bienvenue->hide();
  file_form->addRow(bienvenue);
  QComboBox* save = list(&window, {}, true);
  auto* backup_row = new QHBoxLayout;
  backup_row->setContentsMargins(0, 0, 0, 0);
  for (QLabel* part : {caption(&window, "Sauvegarde"), caption(&window, "s\u00e9curit\u00e9 sur")}) {
    backup_row->addWidget(part);
    part->setBuddy(save);
  }
  // rowCount, read before anything is set, is the index of the next free row, so both calls below
  // fill one new row. The two-label layout goes in its label side and the combo box in its field
  // side, and both labels name that box as their buddy.
  const int backup = file_form->rowCount();
  file_form->setLayout(backup, QFormLayout::LabelRole, backup_row);
  file_form->setWidget(backup, QFormLayout::FieldRole, save);
  lower->addWidget(file_box, 1);

  auto* mail_box = new QGroupBox(&window);
  auto* mail_form = new QFormLayout(mail_box);
  auto* date = new QDateEdit(&window);
  date->setDisplayFormat("dd/MM/yyyy");
  date->setCalendarPopup(true);
  // The date is today's, so it changes with the day the twin runs.
  date->setDate(QDate::currentDate());
  mail_form->addRow(caption(&window, "Date"), date);
  // These rows take their labels from plain text and have fields with no tooltip.
  for (const char* field : {"Email", "Smtp", "Port"}) mail_form->addRow(field, edit(&window));
  lower->addWidget(mail_box, 1);
  root->addLayout(lower);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  auto* ok = new QPushButton("OK", &window);
  // No handler is connected, so OK stays disabled for the life of the twin.
  ok->setEnabled(false);
  ok->setAutoDefault(false);
  auto* exit = new QPushButton("Annuler", &window);
  exit->setToolTip("Fin du programme");
  buttons->addWidget(ok);
  buttons->addWidget(exit);
  root->addLayout(buttons);
  // Empty and hidden, like the welcome label above.
  QLabel* update = caption(&window, "");
  update->setWordWrap(true);
  update->hide();
  root->addWidget(update);
  QLabel* info = caption(&window, "Vous devez remplir tous les champs, cr\u00e9er un fichier de "
                                  "travail, ou charger un fichier  existant");
  info->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  info->setWordWrap(true);
  root->addWidget(info);
  // Keyboard focus starts on the call field.
  call->setFocus();
  window.resize(760, 560);
}

constexpr char kUsage[] =
    "Usage: kova_start_window_twin     shows the start window's twin and prints \"start window\n"
    "                                  painted\" at its first paint (KOVA_REPORT_FIRST_PAINT=quit:\n"
    "                                  then ends)\n";

}  // namespace

int main(int argc, char** argv) {
  // The twin accepts no words, so the first one found is refused.
  const BenchArguments arguments(argc, argv, kUsage);
  if (!arguments.words().empty()) arguments.refuse(arguments.words()[0], "not an argument of the twin");
  QApplication app(argc, argv);
  QWidget window;
  build(window);
  // Flushing pushes the line out at once even when stdout is a pipe and fully buffered. With
  // KOVA_REPORT_FIRST_PAINT=quit, _Exit ends the process right away, with no destructors and no
  // return to the event loop, so the time seen from outside ends at the first paint.
  after_first_paint(&window, [] {
    std::printf("start window painted\n");
    std::fflush(stdout);
    if (qEnvironmentVariable("KOVA_REPORT_FIRST_PAINT") == "quit") std::_Exit(0);
  });
  // The callback is registered before show, so the first paint cannot happen before it is in
  // place.
  window.show();
  return app.exec();
}
