// The log window's panels from the top down: the tool bar, the status strip, the grid with
// the clubs panel, the partial calls and the info strip; a builder each.
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <QTimer>
#include <QToolButton>

#include "config/settings.h"
#include "export/export_commands.h"
#include "logging/entry_rules.h"
#include "logging/row_editing.h"
#include "logging/score.h"
#include "platform/freed_memory.h"
#include "session/session.h"
#include "shell/log_window_logic.h"
#include "ui/clubs_panel.h"
#include "ui/lazy_standard_icon.h"
#include "ui/log_window.h"
#include "ui/qso_grid.h"
#include "ui/qso_table_model.h"
#include "ui/qt_view.h"
#include "ui/text_look.h"
#include "ui/wrapping_label.h"

namespace {

QFrame* strip(QWidget* parent, const char* name, int height) {
  auto* f = new QFrame(parent);
  f->setObjectName(name);
  f->setFixedHeight(height);
  return f;
}

}  // namespace

QToolButton* LogWindow::addButton(const char* name, const QString& hint, const QIcon& icon,
                                  const QString& caption) {
  auto* b = new QToolButton(findChild<QFrame*>("Panel1"));
  b->setObjectName(name);
  b->setToolTip(hint.section('|', 0, 0));
  b->setAutoRaise(true);
  b->setFixedHeight(30);
  if (!icon.isNull()) b->setIcon(icon);
  if (!caption.isEmpty()) {
    b->setText(caption);
    b->setToolButtonStyle(icon.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextBesideIcon);
  }
  return b;
}

QFrame* LogWindow::buildToolBar(QWidget* central) {
  QFrame* bar = strip(central, "Panel1", 33);
  auto* row = new QHBoxLayout(bar);
  row->setContentsMargins(4, 1, 4, 1);
  row->setSpacing(2);
  QStyle* st = style();
  auto add = [&](const char* name, const QString& hint, QStyle::StandardPixmap icon) {
    QToolButton* b = addButton(name, hint, lazy_standard_icon(st, icon));
    row->addWidget(b);
    return b;
  };
  add("Retour", "Retour Station", QStyle::SP_ArrowBack);
  add("OpenBtn", "Ouvrir|", QStyle::SP_DialogOpenButton)->hide();
  add("SaveBtn", "Enregistrer|", QStyle::SP_DialogSaveButton);
  mode_direct_ = add("Mode_direct", "Saisie en temps r\u00e9el", QStyle::SP_MediaPlay);
  mode_differe_ = add("Mode_differe", "Saisie en temps diff\u00e9r\u00e9", QStyle::SP_MediaPause);
  add("Supprimer", "Retirer un QSO", QStyle::SP_TrashIcon);
  add("Inserer", "Ins\u00e9rer un QSO", QStyle::SP_FileDialogNewFolder);
  add("Calcul", "Calcul points/multis", QStyle::SP_BrowserReload);
  add("EcrireLog", "Ecrire le Compte rendu", QStyle::SP_FileDialogDetailedView);
  row->addWidget(addButton("SpeedButton_infoMail", "Envoi du CR par Mail", {}, "CR"));
  row->addWidget(addButton("SpeedButton_Fontdwn", "", {}, "A-"));
  row->addWidget(addButton("SpeedButton_fontup", "", {}, "A+"));
  add("Aide1", "Aide", QStyle::SP_DialogHelpButton);
  row->addStretch(1);
  row->addWidget(addButton("BitBtn_quit", "", lazy_standard_icon(st, QStyle::SP_DialogCloseButton),
                           "Bye"));
  wireToolBar();
  return bar;
}

void LogWindow::wireToolBar() {
  auto on_click = [this](const char* button, auto&& action) {
    connect(findChild<QToolButton*>(button), &QToolButton::clicked, this, action);
  };
  on_click("Retour", [this] { Q_EMIT backToStart(); });
  on_click("OpenBtn", [this] { openFile(); });
  on_click("SaveBtn", [this] { guarded([&] { Enregistrer1Click(s_, view_); }); });
  on_click("Mode_direct", [this] { guarded([&] { Mode_directClick(s_, view_); }); });
  on_click("Mode_differe", [this] { guarded([&] { Mode_differeClick(s_, view_); }); });
  on_click("Calcul", [this] { guarded([&] { CalculClick(s_, view_); }); });
  on_click("EcrireLog", [this] {
    guarded([&] { EcrireLogClick(s_, view_); });
    return_freed_memory();  // the files of a long log were built whole
  });
  on_click("SpeedButton_infoMail", [this] { Q_EMIT mailRequested(); });
  on_click("SpeedButton_fontup", [this] {
    SpeedButton_fontupClick(s_);
    applyGridLayout();
  });
  on_click("SpeedButton_Fontdwn", [this] {
    SpeedButton_FontdwnClick(s_);
    applyGridLayout();
  });
  on_click("Aide1", [this] { helpClicked(); });
  on_click("BitBtn_quit", [this] { byeClicked(); });
  on_click("Inserer", [this] { guarded([&] { InsererClick(s_, view_); }); });
  on_click("Supprimer", [this] {
    int bottom = s_.Grille.row();
    for (const QModelIndex& i : grille_->selectionModel()->selectedIndexes())
      bottom = std::max(bottom, QsoTableModel::tableRow(i));
    guarded([&] { SupprimerClick(s_, view_, bottom); });
  });
}

// The status and rate lines never widen the window: on a narrow one they wrap, and the
// strip grows a line.
QFrame* LogWindow::buildStatusStrip(QWidget* central) {
  QFrame* panel2 = strip(central, "Panel2", 24);
  panel2->setMaximumHeight(QWIDGETSIZE_MAX);
  panel2->setStyleSheet("#Panel2 { background: navy; } QLabel { color: white; font-weight: bold; }");
  auto* p2 = new QHBoxLayout(panel2);
  p2->setContentsMargins(6, 0, 6, 0);
  label2_ = new WrappingLabel(panel2);
  label2_->setObjectName("Label2");
  label1_ = new QLabel("Clubs           ", panel2);
  label1_->setObjectName("Label1");
  label1_->setFixedWidth(120);
  // The rate of the last 10 and 60 minutes, after every contact and every minute.
  rate_ = new WrappingLabel(panel2);
  rate_->setObjectName("Label_rate");
  rate_->setStyleSheet("color: yellow;");
  for (QLabel* line : {label2_, rate_})
    line->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  p2->addWidget(label2_, 1);
  p2->addWidget(rate_, 1);
  p2->addSpacing(12);
  p2->addWidget(label1_);
  return panel2;
}

QLayout* LogWindow::buildGridAndClubs(QWidget* central) {
  auto* middle = new QHBoxLayout;
  middle->setSpacing(0);
  buildGrid();
  clubs_ = new ClubsPanel(central);
  middle->addWidget(grille_, 1);
  middle->addWidget(clubs_);
  return middle;
}

void LogWindow::buildGrid() {
  grille_ = new QsoGrid(s_, view_, this);
  model_ = new QsoTableModel(s_.Grille, this);
  model_->onEdited = [this](int col, int row, const std::string& text) {
    GrilleSetEditText(s_, view_, col, row, text);
  };
  grille_->setTableModel(model_);
  connect(grille_, &QsoGrid::coreChanged, this, &LogWindow::refresh);
  grille_->verticalHeader()->hide();
  grille_->setSelectionMode(QAbstractItemView::SingleSelection);
  grille_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grille_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  grille_->setTabKeyNavigation(true);
  grille_->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  grille_->setStyleSheet(
      "QTableView#Grille { background: rgb(0,165,165); gridline-color: rgb(0,120,120); }"
      "QHeaderView::section { background: rgb(0,165,165); color: rgb(255,255,0);"
      " font-family: Tahoma; font-weight: bold; border: 1px solid rgb(0,120,120); }");
  connect(grille_, &QTableView::clicked, this, [this] {
    GrilleClick(s_);
    refresh();
  });
  connect(grille_->horizontalHeader(), &QHeaderView::sectionResized, this,
          [this](int col, int, int size) {
            auto& widths = s_.grid_layout.column_widths;
            if (col >= static_cast<int>(widths.size())) widths.resize(col + 1, 80);
            widths[col] = size;
          });
  applyGridLayout();
}

QWidget* LogWindow::buildPartialCalls(QWidget* central) {
  calls_partiels_ = new QListWidget(central);
  calls_partiels_->setObjectName("Calls_Partiels");
  calls_partiels_->setFixedHeight(40);
  // Heard by keyboard from the call cell (the QSO menu says the matches), never a Tab stop
  // between the grid's cells.
  calls_partiels_->setFocusPolicy(Qt::NoFocus);
  calls_partiels_->setFlow(QListView::LeftToRight);
  // One line of large calls: as many as the width holds, with no scroll bar or frame to
  // cover or clip them.
  calls_partiels_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  calls_partiels_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  calls_partiels_->setFrameShape(QFrame::NoFrame);
  calls_partiels_->setStyleSheet(
      "QListWidget { background: blue; color: yellow; font-weight: bold; font-size: 32px; }"
      "QListWidget::item { padding: 0px 6px; }");
  calls_partiels_->viewport()->installEventFilter(this);
  return calls_partiels_;
}

// Its texts wrap rather than being cut: the strip grows a line when a message needs it.
QFrame* LogWindow::buildInfoStrip(QWidget* central) {
  QFrame* info = strip(central, "Panel_info", 26);
  info->setMinimumHeight(26);
  info->setMaximumHeight(QWIDGETSIZE_MAX);
  auto* pi = new QHBoxLayout(info);
  pi->setContentsMargins(4, 0, 4, 0);
  statictext1_ = new WrappingLabel(info);
  statictext1_->setObjectName("Statictext1");
  // The strip's three parts share the width (the messages the most, the score at most 295)
  // and shrink together on a narrower window, so that the strip never makes the window wider
  // than a small screen; a message longer than its part wraps.
  const QSizePolicy shrinking(QSizePolicy::Ignored, QSizePolicy::Preferred);
  statictext1_->setSizePolicy(shrinking);
  statictext1_->setMinimumWidth(100);
  set_text_look(statictext1_, Qt::blue, false);
  label3_ = new QLabel(info);
  label3_->setObjectName("Label3");
  label3_->setAlignment(Qt::AlignCenter);
  label3_->setSizePolicy(shrinking);
  label3_->setMinimumWidth(120);
  statictext2_ = new WrappingLabel(info);
  statictext2_->setObjectName("StaticText2");
  statictext2_->setSizePolicy(shrinking);
  statictext2_->setMinimumWidth(100);
  statictext2_->setMaximumWidth(295);
  set_text_look(statictext2_, Qt::red);
  statictext2_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  pi->addWidget(statictext1_, 425);
  pi->addWidget(label3_, 264);
  pi->addWidget(statictext2_, 295);
  return info;
}

// Timer1 ticks every second: the clock, the status line and the backup copy.
void LogWindow::buildClock() {
  timer1_ = new QTimer(this);
  timer1_->setObjectName("Timer1");
  timer1_->setInterval(1000);
  connect(timer1_, &QTimer::timeout, this, [this] { guarded([&] { Timer1Timer(s_, view_); }); });
}
