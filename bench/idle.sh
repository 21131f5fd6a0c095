#!/usr/bin/env bash
# What each program costs while it sits idle in its live mode, as a user's desktop runs it:
# every program alone under an X server of its own (xvfb-run) with a fresh home, its own CPU
# time (utime + stime of /proc/<pid>/stat) over a span that starts 5 s after its start (the
# hub's 35 s, after its ticker and its new-moon search), its threads at the end and the most
# it had on the way, and its context switches a second (a thread pool woken shows there). A bare Qt window that
# rewrites one label once a second is measured the same way and stands beside them.
#
# Builds and measures the Release build in build-release/ (the bare window comes with the
# benchmarks); not run by the tests or CI.
#
#   bench/idle.sh [-j programs at once] [-s seconds measured] [program ...]
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=7
span=60
while getopts "j:s:" opt; do
  case $opt in
    j) jobs=$OPTARG ;;
    s) span=$OPTARG ;;
    *) echo "usage: $0 [-j programs at once] [-s seconds measured] [program ...]" >&2; exit 2 ;;
  esac
done
shift $((OPTIND - 1))

missing=()
for p in xvfb xauth; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  if [ "$(id -u)" -eq 0 ]; then sudo=(); else sudo=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DORRINDEL_TESTS=OFF -DORRINDEL_BENCH=ON >/dev/null
cmake --build build-release -j 8 >/dev/null

bin=build-release/bin
bare=build-release/bench/barewindow
if (($#)); then
  programs=()
  for name in "$@"; do
    [[ $name != barewindow ]] && programs+=("$name")
  done
else
  programs=()
  for f in "$bin"/*; do
    [[ -f $f && -x $f ]] && programs+=("$(basename "$f")")
  done
fi

work=$(mktemp -d)
# Whatever is still running when the script stops (an interrupt) goes with it.
stop_all() {
  for f in "$work"/pid-*; do
    [[ -s $f ]] && kill "$(<"$f")" 2>/dev/null
  done
  rm -rf "$work"
}
trap stop_all EXIT
ticks_per_second=$(getconf CLK_TCK)

# utime + stime of a process, in clock ticks (the fields after the parenthesised name).
cpu_ticks() {
  local stat
  stat=$(<"/proc/$1/stat") || return 1
  stat=${stat##*) }
  local fields=($stat)
  echo $((fields[11] + fields[12]))
}

# Each thread's context switches, voluntary and involuntary: "thread count" lines.
switches() {
  local task
  for task in /proc/"$1"/task/*; do
    awk -v t="${task##*/}" '/ctxt_switches/ { n += $2 } END { print t, n + 0 }' "$task/status" 2>/dev/null
  done
}

# Switches between two readings, of the threads alive at the second (a thread born since counts
# from zero, one that ended is gone).
switched() {
  awk 'NR == FNR { before[$1] = $2; next } { n += $2 - before[$1] } END { print n + 0 }' "$1" "$2"
}

threads() {
  awk '/^Threads:/ { print $2 }' "/proc/$1/status" 2>/dev/null || echo 0
}

# measure NAME PATH DISPLAY: writes "name percent threads-at-the-end most-threads
# switches-per-second" to $work/NAME.
measure() {
  local name=$1 path=$2 display=$3
  local settle=5
  [[ $name == orrindel ]] && settle=35
  local home="$work/home-$name" pidfile="$work/pid-$name"
  mkdir -p "$home"
  env -i HOME="$home" PATH="$PATH" LANG=C.UTF-8 \
    xvfb-run -n "$display" -s "-screen 0 1280x1024x24" \
    sh -c 'echo $$ > "$0"; exec "$1"' "$pidfile" "$(realpath "$path")" >"$work/log-$name" 2>&1 &
  local runner=$!
  local pid=""
  for _ in $(seq 100); do
    [[ -s $pidfile ]] && pid=$(<"$pidfile") && break
    sleep 0.1
  done
  if [[ -z $pid ]]; then
    echo "$name did-not-start" >"$work/$name"
    return
  fi
  # The X server, by the lock it holds: xvfb-run leaves it running when its clean-up stumbles.
  local server
  server=$(tr -d ' ' <"/tmp/.X$display-lock" 2>/dev/null || true)
  sleep "$settle"
  local t0 start most n
  t0=$(cpu_ticks "$pid") || { echo "$name ended" >"$work/$name"; return; }
  switches "$pid" >"$work/switches0-$name"
  start=$(date +%s.%N)
  most=$(threads "$pid")
  for _ in $(seq "$span"); do
    sleep 1
    n=$(threads "$pid")
    ((n > most)) && most=$n
  done
  local t1 end
  t1=$(cpu_ticks "$pid") || { echo "$name ended" >"$work/$name"; return; }
  switches "$pid" >"$work/switches1-$name"
  end=$(date +%s.%N)
  kill "$pid" 2>/dev/null || true
  rm -f "$pidfile"
  wait "$runner" 2>/dev/null || true
  if [[ -n $server ]] && tr '\0' ' ' <"/proc/$server/cmdline" 2>/dev/null | grep -q "^Xvfb :$display "; then
    kill "$server"
  fi
  awk -v n="$name" -v t="$((t1 - t0))" -v hz="$ticks_per_second" \
    -v s="$(switched "$work/switches0-$name" "$work/switches1-$name")" -v a="$start" -v b="$end" -v th="$n" \
    -v most="$most" 'BEGIN { d = b - a; printf "%s %.3f %d %d %.1f\n", n, 100 * t / hz / d, th, most, s / d }' \
    >"$work/$name"
}

# Free server numbers well above where xvfb-run -a starts, so runs side by side never meet.
display=200

running=0
for name in barewindow "${programs[@]}"; do
  path=$bin/$name
  [[ $name == barewindow ]] && path=$bare
  if ((running >= jobs)); then
    wait -n || true
    running=$((running - 1))
  fi
  while [[ -e /tmp/.X$display-lock ]]; do display=$((display + 1)); done
  measure "$name" "$path" "$display" &
  display=$((display + 1))
  running=$((running + 1))
  sleep 0.5
done
wait

read -r _ bare_percent _ <"$work/barewindow"
printf "%-12s %9s %7s %8s %5s %11s\n" program "% of core" "x bare" threads most "switches/s"
for name in barewindow "${programs[@]}"; do
  read -r _ percent threads most rate <"$work/$name" || true
  if [[ -z ${rate:-} ]]; then
    printf "%-12s %s\n" "$name" "$percent"
    continue
  fi
  awk -v n="$name" -v p="$percent" -v b="$bare_percent" -v th="$threads" -v most="$most" -v r="$rate" \
    'BEGIN { x = b > 0 ? sprintf("%.1f", p / b) : "-"; printf "%-12s %9.3f %7s %8d %5d %11.1f\n", n, p, x, th, most, r }'
  unset percent threads most rate
done
