// The start window's panels from the top down: the title with the language flags, the
// station data, the work file beside the date and mail settings, OK and Annuler, and the
// lines of the update and the instructions; a builder each.
#include <QApplication>
#include <QComboBox>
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

#include "config/languages.h"
#include "ui/accessibility.h"
#include "ui/clickable_label.h"
#include "ui/elided_label.h"
#include "ui/escape_key.h"
#include "ui/lazy_standard_icon.h"
#include "ui/qt_text.h"
#include "ui/start_window.h"
#include "ui/start_window_wiring.h"
#include "ui/text_look.h"
#include "ui/upper_line_edit.h"

namespace {

QLabel* caption(QWidget* parent, const char* name, const QString& text) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  return l;
}

// The lines of the station data: a caption and its field, and a second pair beside them or
// the field running on. Each caption names its field for a screen reader.
class FieldLines {
 public:
  FieldLines(QWidget* window, QGridLayout* grid) : window_(window), grid_(grid) {}
  void add(const char* label_name, const QString& label, QWidget* field,
           const char* label2_name = nullptr, const QString& label2 = {},
           QWidget* field2 = nullptr) {
    QLabel* first = caption(window_, label_name, label);
    first->setBuddy(field);
    grid_->addWidget(first, line_, 0);
    if (!field2) {
      grid_->addWidget(field, line_, 1, 1, 3);
    } else {
      grid_->addWidget(field, line_, 1);
      QLabel* second = caption(window_, label2_name, label2);
      second->setBuddy(field2);
      grid_->addWidget(second, line_, 2);
      grid_->addWidget(field2, line_, 3);
    }
    ++line_;
  }

 private:
  QWidget* window_;
  QGridLayout* grid_;
  int line_ = 0;
};

}  // namespace

QLineEdit* StartWindow::addEdit(const char* name) {
  StartEdit which = *start_edit_named(name);
  QLineEdit* e = edit_is_upper(which) ? new UpperLineEdit(this) : new QLineEdit(this);
  e->setObjectName(name);
  e->installEventFilter(this);
  edits_.push_back({e, which});
  return e;
}

void StartWindow::buildLayout() {
  QVBoxLayout* root = buildScrollArea();
  const std::vector<ClickableLabel*> flags = buildTitleRow(root);
  root->addWidget(buildStationPanel());
  // Work file, contest date and mail settings side by side.
  auto* lower = new QHBoxLayout;
  lower->addWidget(buildFilePanel(), 1);
  lower->addWidget(buildMailPanel(), 1);
  root->addLayout(lower);
  for (QComboBox* box : {club_, classe_, dxcc_, save_}) keep_focus_on_arrows(box);
  root->addLayout(buildButtons());
  buildInfoLines(root);
  setReadingOrder(flags);
  findChild<QLineEdit*>("call")->setFocus();
  resize(760, 560);
}

// The controls sit in a scroll area: on a screen smaller than they need (a small laptop at
// 200 %) the window still fits and every control can be scrolled to.
QVBoxLayout* StartWindow::buildScrollArea() {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  scroll_ = new QScrollArea(this);
  scroll_->setObjectName("StartScroll");
  scroll_->setFrameShape(QFrame::NoFrame);
  scroll_->setWidgetResizable(true);
  scroll_->setFocusPolicy(Qt::NoFocus);  // the controls in it take the focus, not the frame
  outer->addWidget(scroll_);
  auto* content = new QWidget(scroll_);
  content->setObjectName("StartContent");
  scroll_->setWidget(content);
  // The control taking the focus (by Tab or Enter) is scrolled into view.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    if (now && scroll_->widget()->isAncestorOf(now)) scroll_->ensureWidgetVisible(now);
  });
  return new QVBoxLayout(content);
}

// Title, version and the language flags.
std::vector<ClickableLabel*> StartWindow::buildTitleRow(QVBoxLayout* root) {
  auto* top = new QHBoxLayout;
  QLabel* titre = caption(this, "Titre", "CONCOURS KOVA 160z");
  set_text_look(titre, Qt::darkBlue, true, 20);
  top->addWidget(titre);
  top->addStretch(1);
  std::vector<ClickableLabel*> flags;
  for (const Language& language : kLanguages) {
    auto* flag = new ClickableLabel(this);
    flags.push_back(flag);
    // Each flag is named by its language in that language, as language choosers do.
    flag->setAccessibleName(toQt(language.own_name));
    flag->setObjectName(QString("Image_%1").arg(language.flag));
    flag->setPixmap(QPixmap(QString(":/flags/%1.png").arg(language.flag)));
    flag->setToolTip(language.flag);
    flag->setCursor(Qt::PointingHandCursor);
    // Reached with Tab and chosen with Space, for an operator who keeps to the keyboard.
    flag->setFocusPolicy(Qt::TabFocus);
    flag->setFocusFrame(2, Qt::darkBlue);
    top->addWidget(flag);
  }
  root->addLayout(top);
  version_ = caption(this, "Label_version", "");
  root->addWidget(version_);
  return flags;
}

// Station data, two fields a line, read line by line as Tab and Enter go.
QGroupBox* StartWindow::buildStationPanel() {
  auto* station = new QGroupBox("Caract\u00e9ristiques de la station", this);
  station->setObjectName("Panel2");
  auto* grid = new QGridLayout(station);
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(3, 1);
  grid->setColumnMinimumWidth(2, 0);
  grid->setHorizontalSpacing(10);
  createStationFields();
  auto field = [this](const char* name) { return findChild<QLineEdit*>(name); };
  FieldLines lines(this, grid);
  lines.add("Label_call", "Call (ex: F6xxx/P/M...)", field("call"), "Label_call_op",
            "Op\u00e9rateur", field("Edit_call_op"));
  lines.add("Label_club", "Club", club_, "Label_nr_club", "Club n\u00b0", field("nr_club"));
  lines.add("Label_classe", "Cat\u00e9gorie", classe_, "LabelDXCC", "DXCC", dxcc_);
  lines.add("Label_prenom", "Pr\u00e9nom", field("Prenom"), "Label_nom", "Nom", field("nom"));
  lines.add("Label_rue", "Rue", field("rue"));
  lines.add("Label_ville", "Ville", field("Ville"), "Label_zip", "Code postal", field("Zip"));
  lines.add("Label_pays", "Pays", field("pays"), "Label_UTC", "D\u00e9calage UTC ",
            field("Edit_UTC"));
  return station;
}

void StartWindow::createStationFields() {
  addEdit("call")->setToolTip("Indicatif de la station");
  addEdit("Edit_call_op");
  club_ = new QComboBox(this);
  club_->setObjectName("Club");
  club_->setEditable(true);
  // A club the list lacks is kept as typed, never added to the list.
  club_->setInsertPolicy(QComboBox::NoInsert);
  club_->setMaxVisibleItems(15);
  club_->setToolTip("Club de la station");
  club_->installEventFilter(this);
  addEdit("nr_club")->setToolTip("N\u00b0 de club (0 si <Non Membre>)");
  classe_ = new QComboBox(this);
  classe_->setObjectName("Classe");
  classe_->setEditable(true);
  classe_->setToolTip("Classe puissance");
  classe_->installEventFilter(this);
  dxcc_ = new QComboBox(this);
  dxcc_->setObjectName("ComboBox_DXCC");
  dxcc_->setMaxVisibleItems(5);
  dxcc_->installEventFilter(this);
  dxcc_->setToolTip("DXCC \u00e0 modifier si celui propos\u00e9 est faux");
  addEdit("Prenom")->setToolTip("Votre pr\u00e9nom");
  addEdit("nom")->setToolTip("Votre nom");
  addEdit("rue")->setToolTip("Adresse 1");
  addEdit("Ville")->setToolTip("Adresse 2");
  addEdit("Zip")->setToolTip("Zip");
  addEdit("pays")->setToolTip("Votre pays");
  addEdit("Edit_UTC");
}

// Create, load or import a work file, its name, and the folder of the backup copy.
QGroupBox* StartWindow::buildFilePanel() {
  auto* file_box = new QGroupBox(this);
  auto* file_form = new QFormLayout(file_box);
  creer_ = new QPushButton("Cr\u00e9er", this);
  creer_->setObjectName("BitBtn_creer");
  creer_->setToolTip("Cr\u00e9ation d'un nouveau fichier / r\u00e9pertoire");
  creer_->installEventFilter(this);
  charger_ = new QToolButton(this);
  charger_->setObjectName("SpeedButton_fichier_charger");
  charger_->setText("Charger");
  charger_->setToolTip("Charger une fichier existant");
  charger_->setAutoRaise(true);
  charger_->setIcon(lazy_standard_icon(style(), QStyle::SP_DialogOpenButton));
  charger_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  charger_->installEventFilter(this);
  file_form->addRow(caption(this, "Label_nouveaufichier", "Nouveau Fichier"), creer_);
  file_form->addRow(caption(this, "Label2", "Fichier Existant"), charger_);
  // The import's caption is the program's own, in the interface language (see refresh).
  importer_ = new QToolButton(this);
  importer_->setObjectName("SpeedButton_importer");
  importer_->setAutoRaise(true);
  importer_->setIcon(lazy_standard_icon(style(), QStyle::SP_FileDialogContentsView));
  importer_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  importer_->installEventFilter(this);
  file_form->addRow(importer_);
  addFileLines(file_form);
  addBackupRow(file_form);
  link_form_captions(file_form);
  return file_box;
}

void StartWindow::addFileLines(QFormLayout* file_form) {
  // A long file name is shortened in its middle rather than widening the window.
  nomfichier_ = new ElidedLabel(this);
  nomfichier_->setObjectName("Label_nomfichier");
  set_text_look(nomfichier_, Qt::red);
  file_form->addRow(nomfichier_);
  bienvenue_ = caption(this, "Label_bienvenue", "");
  bienvenue_->setWordWrap(true);
  bienvenue_->hide();
  file_form->addRow(bienvenue_);
}

// The two captions of the backup box sit beside it in the same box, so that both name it.
void StartWindow::addBackupRow(QFormLayout* file_form) {
  save_ = new QComboBox(this);
  save_->setObjectName("ComboBox_save");
  save_->setEditable(true);
  auto* backup_row = new QHBoxLayout;
  backup_row->setContentsMargins(0, 0, 0, 0);
  for (QLabel* part : {caption(this, "Label3", "Sauvegarde"),
                       caption(this, "Label5", "s\u00e9curit\u00e9 sur")}) {
    backup_row->addWidget(part);
    part->setBuddy(save_);
  }
  const int backup = file_form->rowCount();
  file_form->setLayout(backup, QFormLayout::LabelRole, backup_row);
  file_form->setWidget(backup, QFormLayout::FieldRole, save_);
}

// The contest date and the mail settings.
QGroupBox* StartWindow::buildMailPanel() {
  auto* mail_box = new QGroupBox(this);
  auto* mail_form = new QFormLayout(mail_box);
  date_ = new QDateEdit(this);
  date_->setObjectName("DateTimePicker1");
  date_->setDisplayFormat("dd/MM/yyyy");
  date_->setCalendarPopup(true);
  date_->installEventFilter(this);
  mail_form->addRow(caption(this, "Label_date", ""), date_);
  mail_form->addRow(new QLabel("Email", this), addEdit("Edit_email"));
  mail_form->addRow(new QLabel("Smtp", this), addEdit("Edit_smtp"));
  mail_form->addRow(new QLabel("Port", this), addEdit("Edit_port"));
  link_form_captions(mail_form);
  return mail_box;
}

QLayout* StartWindow::buildButtons() {
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  ok_ = new QPushButton("OK", this);
  ok_->setObjectName("BitBtn_OK");
  ok_->setEnabled(false);
  ok_->setDefault(false);
  ok_->setAutoDefault(false);
  exit_ = new QPushButton("Annuler", this);
  exit_->setObjectName("BitBtn_Exit");
  exit_->setToolTip("Fin du programme");
  ok_->installEventFilter(this);
  exit_->installEventFilter(this);
  // Escape does what Annuler does.
  on_escape(this, [this] { exit_->click(); });
  buttons->addWidget(ok_);
  buttons->addWidget(exit_);
  return buttons;
}

// The report of the reference update, shown when one comes, and the instructions.
void StartWindow::buildInfoLines(QVBoxLayout* root) {
  mise_a_jour_ = caption(this, "Label_mise_a_jour", "");
  // A report longer than the window (a refusal quoting a line) wraps instead of widening it.
  mise_a_jour_->setWordWrap(true);
  mise_a_jour_->hide();
  root->addWidget(mise_a_jour_);
  panel_info_ = caption(this, "Panel_info",
                        "Vous devez remplir tous les champs, cr\u00e9er un fichier de travail, ou "
                        "charger un fichier  existant");
  panel_info_->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  panel_info_->setWordWrap(true);
  root->addWidget(panel_info_);
}

// Tab and Enter go in the order the window reads: the language flags at the top, the
// station data line by line, the work file, then the date and mail settings beside it, OK
// and the end. The window opens with the focus in the call, so that an operator can type at
// once.
void StartWindow::setReadingOrder(const std::vector<ClickableLabel*>& flags) {
  auto field = [this](const char* name) -> QWidget* { return findChild<QLineEdit*>(name); };
  QList<QWidget*> order(flags.begin(), flags.end());
  order += QList<QWidget*>{field("call"),   field("Edit_call_op"), club_,
                           field("nr_club"), classe_,              dxcc_,
                           field("Prenom"), field("nom"),          field("rue"),
                           field("Ville"),  field("Zip"),          field("pays"),
                           field("Edit_UTC"), creer_,              charger_,
                           importer_,       save_,                 date_,
                           field("Edit_email"), field("Edit_smtp"), field("Edit_port"),
                           ok_,             exit_};
  for (int i = 0; i + 1 < order.size(); ++i) setTabOrder(order[i], order[i + 1]);
}
