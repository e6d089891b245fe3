#pragma once

namespace pa {

class Scene;

// A machine screen whose working balance may not yet hold what it shows as won (a count-up
// under way, a win waiting to be taken or gambled). Every way out settles it through this
// one step before the screen can go, so leaving never loses a win.
class SettlesOnLeaving {
 public:
  // Counts in what the screen shows as won (a gamble whose outcome is already drawn settles
  // first) and stores the balance; the screen is going and changes no credits after this.
  virtual void SettleShownWin() = 0;
  // Stores the balance as SettleShownWin would leave it but changes nothing on the screen:
  // the app may be ended in the background, or come back and go on where it was.
  virtual void StoreSettledBalance() = 0;

 protected:
  ~SettlesOnLeaving() = default;
};

// The current screen's machine, if one is open, settles (the player leaves it, the window
// closes) or stores its settled balance (the app goes to the background).
void SettleOpenMachine(Scene& scene);
void StoreOpenMachineBalance(Scene& scene);

}  // namespace pa
