# Sourced by the window tests, with $work set to their scratch folder: starts a
# display of our own (Xvfb picks a free number) and points SDL at it, not at the
# dummy driver the unit tests run with. No X server here is no failure of the
# game: the script exits 77 and ctest reports the test as skipped. Sets
# $xvfb_pid (to stop it) and $window_asan (the windowed run's ASAN_OPTIONS:
# X11 and D-Bus, loaded by SDL's video driver, leave allocations at exit whose
# stacks end in unloaded modules, so leak checking is off for that run only).
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
[ -s "$work/display" ] || { echo "skipped: Xvfb could not start"; cat "$work/xvfb.log"; exit 77; }
export DISPLAY=":$(head -n 1 "$work/display")"
unset SDL_VIDEODRIVER SDL_AUDIODRIVER
window_asan=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
