#!/usr/bin/env bash
# Every benchmark that measures the engine against bare Box2D runs the bare
# side with Box2D's continuous collision set as the engine ran it (the engine
# turns it on only for steps with an awake bullet; Box2D's default is on, which
# would make the bare side pay for what the engine never does). Each such
# benchmark reports both sides' steps and continuous steps; they must agree.
#   bare_side_continuous.sh BENCH_DIR
# Runs each program's comparisons once, briefly (BRIMFUL_BENCH_QUICK).
set -euo pipefail
dir=$1
failed=0
checked=0
for spec in "physics_world:BM_EngineVsBareBox2D/60|BM_RestingWorldVsBareBox2D" \
            "gameplay_level:BM_GameLevel" \
            "ball_landing:BM_ThousandBallsLanding"; do
  program=${spec%%:*}
  filter=${spec#*:}
  json=$(BRIMFUL_BENCH_QUICK=1 "$dir/bench_$program" --benchmark_filter="$filter" --benchmark_format=json 2>/dev/null)
  # One result a block of lines; a block that compares with Box2D (a ratio, or
  # a counter of the bare side) must carry the four counters, and they must match.
  result=$(awk -v program="$program" '
    function check() {
      if (name == "" || !compares) return
      seen++
      if (!("engine_steps" in c) || !("box2d_steps" in c) || !("engine_continuous_steps" in c) || !("box2d_continuous_steps" in c)) {
        printf("%s %s: does not say which continuous-collision setting each side ran\n", program, name); bad++; return
      }
      if (c["engine_steps"] + 0 <= 0) { printf("%s %s: the engine ran no steps\n", program, name); bad++ }
      if (c["engine_steps"] != c["box2d_steps"] || c["engine_continuous_steps"] != c["box2d_continuous_steps"]) {
        printf("%s %s: engine ran continuous collision in %s of %s steps, bare Box2D in %s of %s\n", program, name,
               c["engine_continuous_steps"], c["engine_steps"], c["box2d_continuous_steps"], c["box2d_steps"]); bad++
      }
    }
    /^      "name": / { check(); name = $2; gsub(/[",]/, "", name); compares = 0; split("", c); next }
    /^      "[a-z0-9_]+": [-0-9.e+]+,?$/ {
      key = $1; gsub(/[":]/, "", key); value = $2; gsub(/,/, "", value); c[key] = value
      if (key == "ratio" || key ~ /^box2d_/) compares = 1
    }
    END { check(); printf("checked %d\n", seen); exit bad > 0 }
  ' <<< "$json") || failed=1
  echo "$result"
  n=$(sed -n 's/^checked //p' <<< "$result")
  [ "${n:-0}" -gt 0 ] || { echo "$program: no comparison with Box2D ran"; failed=1; }
  checked=$((checked + ${n:-0}))
done
echo "$checked comparisons checked"
exit $failed
