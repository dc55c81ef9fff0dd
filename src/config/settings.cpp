#include "config/settings.h"

#include <cstring>
#include <string>

#include "config/ini_file.h"
#include "config/language.h"
#include "model/io_error.h"
#include "model/log_view.h"
#include "session/session.h"
#include "model/text_file.h"
#include "model/text_util.h"
#include "config/radio_settings.h"

namespace {

constexpr const char* kBanner = "KOVA_160Z cfg file 2025";
constexpr int kDefaultLanguage = 1;

// Each window's keys are its prefix followed by W, T, L, H (width, top, left, height).
struct WindowKeys {
  const char* prefix;
  WindowRect Geometry::*rect;
};

// In the order they are read and written: log window, start window, about box, mail window.
const WindowKeys kWindows[] = {
    {"W1", &Geometry::form_main},
    {"W2", &Geometry::form2},
    {"W3", &Geometry::form3},
    {"Wmail", &Geometry::form_mail},
};

struct RectField {
  char suffix;
  int WindowRect::*value;
  SettingRange range;
};
const RectField kRectFields[] = {{'W', &WindowRect::width, kWindowWidthRange},
                                 {'T', &WindowRect::top, kWindowPlaceRange},
                                 {'L', &WindowRect::left, kWindowPlaceRange},
                                 {'H', &WindowRect::height, kWindowHeightRange}};

// The key's number when it is one and within range, else the default.
int ranged(const ini_file::Ini& ini, const char* section, const std::string& key, int fallback,
           SettingRange range) {
  int v = ini_file::integer(ini, section, key.c_str(), fallback);
  return range.holds(v) ? v : fallback;
}

std::string column_key(int n) { return "WC" + std::to_string(n); }

std::string settings_path(const Session& s) {
  return s.files.Dossier_utilisateur + kSettingsFileName;
}

// The mail server the operator typed, and the login choices of the mail window. The
// password is never here.
void read_mail_server(const ini_file::Ini& ini, Session& s) {
  StartControls& c = s.start;
  const std::string server = ini_file::text(ini, "SMTP", "Serveur", "");
  const std::string port = ini_file::text(ini, "SMTP", "Port", "");
  if (!server.empty() || !port.empty()) {
    c.Edit_smtp = s.station.smtp = server;
    c.Edit_port = s.station.port = port;
    c.smtp_typed = true;
  }
  c.Smtp_securite = ini_file::text(ini, "SMTP", "Securite", c.Smtp_securite.c_str());
  c.Smtp_utilisateur = ini_file::text(ini, "SMTP", "Utilisateur", c.Smtp_utilisateur.c_str());
}

}  // namespace

void Lit_config(Session& s, LogView& view) {
  ini_file::Ini ini;
  ini_file::load(ini, settings_path(s));  // an unreadable file reads as empty
  read_mail_server(ini, s);
  read_radio_settings(ini, s.radio.settings);
  s.files.Dernier_fichier = ini_file::text(ini, "Fichier", "Dernier", "");
  // The sounds: -1 while a screen reader runs, 0 off, 1 on; anything else the default.
  const int sounds = ini_file::integer(ini, "Sons", "Choix", -1);
  s.sounds = sounds >= -1 && sounds <= 1 ? static_cast<SoundChoice>(sounds)
                                         : SoundChoice::WithScreenReader;

  s.station.langue = ini_file::integer(ini, "Langage", "Lg", kDefaultLanguage);
  if (!Charge_langue(s, view)) return;

  const Geometry defaults;
  for (const WindowKeys& w : kWindows) {
    WindowRect& rect = s.geometry.*w.rect;
    for (const RectField& f : kRectFields) {
      std::string key = w.prefix + std::string(1, f.suffix);
      rect.*f.value = ranged(ini, "Window", key, (defaults.*w.rect).*f.value, f.range);
    }
  }

  const GridLayout default_grid;
  GridLayout& grid = s.grid_layout;
  grid.column_widths.resize(static_cast<std::size_t>(s.Grille.colCount()));
  for (std::size_t n = 0; n < grid.column_widths.size(); ++n) {
    int fallback = n < default_grid.column_widths.size() ? default_grid.column_widths[n]
                                                         : default_grid.column_widths.back();
    grid.column_widths[n] =
        ranged(ini, "GRILLE", column_key(static_cast<int>(n)), fallback, kColumnWidthRange);
  }
  grid.font_size = ranged(ini, "FONTE", "Taille", default_grid.font_size, kFontSizeRange);
  grid.row_height = ranged(ini, "FONTE", "RowH", default_grid.row_height, kRowHeightRange);
  view.stateChanged();
}

void Ecrit_config(Session& s) {
  const std::string path = settings_path(s);
  const std::string cannot_write = s.textes.text(Txt::MsgCannotWrite, {text::shown_name(path)});

  // Keys of other names are kept, so the old file is read first; one that exists but cannot
  // be read would lose them.
  ini_file::Ini ini;
  if (!ini_file::load(ini, path)) throw IoError(cannot_write);

  auto put = [&ini](const char* section, const std::string& key, const std::string& value) {
    ini.SetValue(section, key.c_str(), value.c_str());
  };
  put("Header", "Org", kBanner);
  put("Langage", "Lg", std::to_string(s.station.langue));
  for (const WindowKeys& w : kWindows) {
    const WindowRect& rect = s.geometry.*w.rect;
    for (const RectField& f : kRectFields)
      put("Window", w.prefix + std::string(1, f.suffix), std::to_string(rect.*f.value));
  }
  const GridLayout& grid = s.grid_layout;
  for (std::size_t n = 0; n < grid.column_widths.size(); ++n)
    put("GRILLE", column_key(static_cast<int>(n)), std::to_string(grid.column_widths[n]));
  put("FONTE", "Taille", std::to_string(grid.font_size));
  put("FONTE", "RowH", std::to_string(grid.row_height));
  const StartControls& c = s.start;
  // Only what the operator typed is kept: a guess is made again from the address.
  put("SMTP", "Serveur", c.smtp_typed ? c.Edit_smtp : "");
  put("SMTP", "Port", c.smtp_typed ? c.Edit_port : "");
  put("SMTP", "Securite", c.Smtp_securite);
  put("SMTP", "Utilisateur", c.Smtp_utilisateur);
  write_radio_settings(ini, s.radio.settings);
  if (!s.files.Nom_fichier.empty()) s.files.Dernier_fichier = s.files.Chemin_fichier;
  put("Fichier", "Dernier", s.files.Dernier_fichier);
  put("Sons", "Choix", std::to_string(static_cast<int>(s.sounds)));

  try {
    text_file::write_or_throw(path, ini_file::compose(ini));
  } catch (const IoError& e) {
    // The cause is named: a read-only folder is not a missing one.
    if (e.error_number() == 0) throw IoError(cannot_write);
    throw IoError(cannot_write + " (" + std::strerror(e.error_number()) + ")", e.error_number());
  }
}
