#include "export/text_report.h"

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "export/contact_date.h"
#include "export/contact_moment.h"
#include "model/field_text.h"
#include "export/fixed_width.h"
#include "logging/marks.h"
#include "logging/score.h"
#include "session/session.h"
#include "model/text_file.h"
#include "model/text_util.h"

namespace {

// The station's texts as the report prints them: no value breaks a line.
Station printable(const Station& st) {
  Station p = st;
  for (std::string* f : {&p.indicatif, &p.nom, &p.prenom, &p.club, &p.nr_club, &p.classe, &p.rue,
                         &p.ville, &p.zip, &p.pays})
    *f = field_text::blank_controls(*f);
  return p;
}

constexpr const char* kEol = "\r\n";
constexpr int kQsoPerPage = 60;
const std::string kRule(59, '-');

std::string month_name(int month) {
  static const char* const names[12] = {
      "Janvier", "F\xE9vrier", "Mars",      "Avril",   "Mai",      "Juin",
      "Juillet", "Ao\xFBt",    "Septembre", "Octobre", "Novembre", "D\xE9" "cembre"};
  return names[month - 1];
}

// What every page of one report shares: the first contact's date (its month and year head
// the pages) and the width of the call column, as wide as the longest call and a blank, at
// least 12, so that no call is cut or runs into the report after it.
struct ReportLayout {
  std::optional<Date> first_day;
  std::size_t call_width = 12;
};

ReportLayout layout_of(const Session& s, const std::vector<DatedContact>& contacts) {
  ReportLayout l;
  if (!contacts.empty()) l.first_day = contacts.front().when.day;
  for (const DatedContact& c : contacts)
    l.call_width = std::max(l.call_width, s.Grille.cell(QsoTable::Call, c.row).size() + 1);
  return l;
}

void write_page_header(const Session& s, const ReportLayout& layout, int Num_page,
                       std::ostream& out) {
  const Station st = printable(s.station);
  const std::optional<Date>& first = layout.first_day;
  out << st.indicatif << "   " << st.club << " n\xB0 " << st.nr_club
      << "     CONCOURS KOVA -160z- " << "V: 2.9.0.0  " << (first ? month_name(first->month) : "")
      << "  " << (first ? std::to_string(first->year) : "") << "      page: " << Num_page << kEol;
  out << kEol;
  // A wider call column moves the headings after it as far as their columns.
  const std::size_t wider = layout.call_width - 12;
  const struct {
    const char* text;
    std::size_t width;
  } headings[] = {{"QSO", 4},       {"  Date", 12},      {"Heure", 7},  {"Bande", 6},
                  {"Indicatif", 10 + wider}, {"  Re\xE7u", 8}, {" Pr\xE9nom", 11}, {"Club", 8},
                  {"n\xF8_Club", 8}, {"Pts", 4},          {" Mul", 5}};
  for (const auto& h : headings) Colonne_gauche(out, h.text, h.width);
  out << kEol << kEol;
}

// Writes the contact lines with their page headers and page totals, then the summary.
class ReportWriter {
 public:
  ReportWriter(const Session& s, std::ostream& out)
      : s_(s),
        st_(printable(s.station)),
        g_(s.Grille),
        out_(out),
        contacts_(dated_contacts(s)),
        layout_(layout_of(s, contacts_)) {}

  void write() {
    write_page_header(s_, layout_, num_page_, out_);
    // The contacts the other exports write: a row without a call is no contact, one without
    // a readable date or time is left out of every file.
    for (const DatedContact& c : contacts_) {
      contact_line(c);
      if (page_qso_ % 10 == 0) out_ << kEol;
      if (page_qso_ == kQsoPerPage) {
        close_page();
        page_qso_ = 0;
        ++num_page_;
        write_page_header(s_, layout_, num_page_, out_);
      }
    }
    close_page();
    out_ << kRule << kEol << kEol;
    summary();
  }

 private:
  void contact_line(const DatedContact& c) {
    const int r = c.row;
    const std::string& mul = g_.cell(QsoTable::Mul, r);
    Colonne_gauche(out_, g_.cell(QsoTable::QsoNr, r), 4);
    Colonne_gauche(out_, format_short_date(c.when.day), 12);
    const int minutes = c.when.minutes;
    Colonne_gauche(out_, text::pad2(minutes / 60) + ":" + text::pad2(minutes % 60), 6);
    Colonne_droite(out_, "160z", 8);
    Colonne_gauche(out_, g_.cell(QsoTable::Call, r), layout_.call_width);
    Colonne_gauche(out_, g_.cell(QsoTable::Rst, r), 5);
    Colonne_gauche(out_, g_.cell(QsoTable::Name, r), 10);
    Colonne_gauche(out_, g_.cell(QsoTable::Club, r), 8);
    Colonne_droite(out_, g_.cell(QsoTable::ClubNr, r), 5);
    Colonne_droite(out_, g_.cell(QsoTable::Pts, r), 8);
    if (!mul.empty()) Colonne_gauche(out_, mul, 8);
    if (!mul.empty() && !marque_doublon(mul)) ++page_mul_;
    // Counted as the score totals count it, so the pages add up to the summary.
    const long long points = points_of_cell(g_.cell(QsoTable::Pts, r));
    page_pts_ = saturating_add(page_pts_, points);
    valid_ += points != 0 ? 1 : 0;
    ++page_qso_;
    out_ << kEol;
  }

  void close_page() {
    out_ << kEol;
    out_ << "Page : " << num_page_ << "          total de cette page :"
         << "                Pts = " << page_pts_ << " Mul = " << page_mul_ << kEol;
    out_ << kEol;
    out_ << "Reports page pr\xE9" "c\xE9" "dente:              :"
         << "                Pts = " << report_pts_ << " Mul = " << report_mul_ << kEol;
    report_pts_ = saturating_add(report_pts_, page_pts_);
    report_mul_ += page_mul_;
    page_pts_ = page_mul_ = 0;
    out_ << kRule << kEol << kEol;
  }

  // The totals of the contacts listed, which are those the ADIF and Cabrillo files carry:
  // a contact left out for want of a date or time is left out of the sums too.
  void summary() {
    const Station& st = st_;
    out_ << "                  CONCOURS - KOVA 160z - "
         << year_of_date(format_short_date(s_.start.DateTimePicker1)) << kEol << kEol;

    Colonne_gauche(out_, " Indicatif : " + st.indicatif + "      ", 25);
    Colonne_gauche(out_, "Pays : " + st.pays, 20);
    Colonne_gauche(out_, "Club  :" + st.club, 10);
    Colonne_gauche(out_, " n\xB0:", 4);
    out_ << st.nr_club << kEol;
    Colonne_gauche(out_, "Class   :" + st.classe, 10);
    out_ << kEol << kEol << kEol << kEol;

    out_ << "      QSO Valides     QSO Pts     Multis     Total" << kEol;
    out_ << "      -------------------------------------------------" << kEol;
    Colonne_gauche(out_, " ", 10);
    Colonne_gauche(out_, std::to_string(valid_), 15);
    Colonne_gauche(out_, std::to_string(report_pts_), 11);
    Colonne_gauche(out_, std::to_string(report_mul_), 8);
    out_ << " - " << saturating_mul(report_pts_, report_mul_) << " -" << kEol;
    out_ << "      -------------------------------------------------" << kEol;
    out_ << kEol << kEol << kEol << kEol;

    out_ << "Tous les reports envoy\xE9s sont de 599/" << st.prenom << "/" << st.club << "/"
         << st.nr_club << " sauf mention particuli\xE8re" << kEol << kEol;
    out_ << "Description de la Station :" << kEol << kEol << kEol << kEol;
    out_ << " Je certifie sur l'honneur avoir respect\xE9 la r\xE8glementation" << kEol;
    out_ << " en vigueur, ainsi que le r\xE8glement du concours. Je m'en remets" << kEol;
    out_ << " aux d\xE9" "cisions de la commision de correction du concours." << kEol;
    out_ << kEol << kEol << kEol << kEol;
    out_ << "                             Signature :" << kEol << kEol;
    out_ << " ADRESSE POSTALE :" << kEol << kEol;
    const std::string indent(18, ' ');
    out_ << indent << st.nom << "   " << st.indicatif << kEol;
    out_ << indent << st.rue << kEol;
    out_ << indent << st.zip << "  " << st.ville << kEol;
    out_ << indent << st.pays << kEol;
  }

  const Session& s_;
  const Station st_;
  const QsoTable& g_;
  std::ostream& out_;
  const std::vector<DatedContact> contacts_;
  const ReportLayout layout_;
  int num_page_ = 1;
  int page_qso_ = 0;
  long long page_pts_ = 0, page_mul_ = 0, report_pts_ = 0, report_mul_ = 0;
  int valid_ = 0;  // contacts listed with points
};

}  // namespace

void Colonne_gauche(std::ostream& out, std::string_view text, std::size_t width) {
  out << fixed_width::left(field_text::blank_controls(text), width);
}

void Colonne_droite(std::ostream& out, std::string_view text, std::size_t width) {
  out << fixed_width::right5(field_text::blank_controls(text), width);
}

void Entete_page(const Session& s, int Num_page, std::ostream& out) {
  write_page_header(s, layout_of(s, dated_contacts(s)), Num_page, out);
}

void write_text_report(const Session& s, std::ostream& out) { ReportWriter(s, out).write(); }

void Export_TXT(Session& s, LogView& view) {
  Totalise_score(s, view);
  std::ostringstream out;
  write_text_report(s, out);
  text_file::write_or_throw(Base_export(s.files) + ".TXT", out.str());
}
