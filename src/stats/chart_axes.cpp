/*
 * Works out the contacts axis scale and the hour labels of the statistics picture, apart from any
 * drawing.
 */
#include "stats/chart_axes.h"

#include <algorithm>

#include "model/text_util.h"

CountTicks count_ticks(int most) {
  most = std::max(most, 1);
  // 1, 2, 5, 10, 20, 50...: the smallest step that needs no more than 10 of them.
  int step = 1;
  // For most = 37, scale 1 tries steps 1, 2 and 5, and 5 * 10 >= 37 stops it, so top = (37 + 4) /
  // 5 * 5 = 40 with step 5.
  for (int scale = 1; step * 10 < most; scale *= 10) {
    for (int factor : {1, 2, 5}) {
      step = factor * scale;
      if (step * 10 >= most) break;
    }
  }
  return {(most + step - 1) / step * step, step};
}

std::vector<HourLabel> hour_labels(const std::vector<TenMinutes>& slots) {
  std::vector<HourLabel> labels;
  const std::size_t hours = slots.size() / 6;
  const int step = hours <= 16 ? 1 : hours <= 32 ? 2 : 3;
  int since_label = 0;
  for (std::size_t i = 0; i < slots.size(); i += 6) {
    const ContactMoment& m = slots[i].start;
    // A slot that does not come ten minutes after the one before opens a new run, since
    // ten_minutes_of puts runs side by side with no empty slots between them.
    const bool run_start = i == 0 || minute_count(m) != minute_count(slots[i - 1].start) + 10;
    const std::string hour = text::pad2(m.minutes / 60) + "h";
    if (run_start || m.minutes == 0) {
      labels.push_back({i, text::pad2(m.day.day) + "/" + text::pad2(m.day.month) + " " + hour});
      since_label = 0;
    } else if (++since_label >= step) {
      labels.push_back({i, hour});
      since_label = 0;
    }
  }
  return labels;
}
