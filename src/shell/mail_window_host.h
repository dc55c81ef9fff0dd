#pragma once

// What the mail window's logic drives outside its own state: the log window's one-second
// clock timer and the mail window itself.
class MailWindowHost {
 public:
  virtual ~MailWindowHost() = default;
  virtual void stopTimer() = 0;        // Timer1 of the log window
  virtual void startTimer() = 0;
  virtual void closeMailWindow() = 0;  // hides the mail window
};

// Keeps the clock timer stopped for the lifetime of a scope, restarted also when an error
// leaves it (a clock left stopped would end the periodic backup copies).
class TimerPause {
 public:
  explicit TimerPause(MailWindowHost& host) : host_(host) { host_.stopTimer(); }
  ~TimerPause() { host_.startTimer(); }
  TimerPause(const TimerPause&) = delete;
  TimerPause& operator=(const TimerPause&) = delete;

 private:
  MailWindowHost& host_;
};
