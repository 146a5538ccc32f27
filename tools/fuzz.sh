#!/usr/bin/env bash
# Runs the fuzz targets of the readers of outside input for a given time
# each, from the committed seeds, in a clang tree with the address and
# undefined-behaviour sanitizers (build-asan/): the return file (opened then
# saved), last year's file (carried forward), the CRA's filing replies and
# download replies, the sign-in listener's requests, the saved downloads
# (".TD4", ".NA4") made into their pages, and the import's page.
#
# Usage: tools/fuzz.sh [SECONDS] [TARGET...]   (default 60 s, every target)
# A crash, a hang (over 10 s for one input) or more than 1 GB of memory
# fails the run; the input that did it is left in build-asan/fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(return_file_fuzzer prior_year_fuzzer filing_reply_fuzzer download_reply_fuzzer
                                     signin_request_fuzzer download_file_fuzzer import_page_fuzzer)
jobs=${T1_BUILD_JOBS:-$(nproc)}

if [ ! -f build-asan/build.ninja ]; then
  CC=clang-14 CXX=clang++-14 cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DT1_SANITIZE=ON -DT1_BUILD_FUZZERS=ON -DT1_BUILD_DESKTOP=OFF -DT1_BUILD_BENCHMARKS=OFF
fi
cmake --build build-asan -j "$jobs" --target "${targets[@]}"

for t in "${targets[@]}"; do
  case $t in
    return_file_fuzzer) seeds=tests/fuzz/corpus/return; dict=return.dict ;;
    prior_year_fuzzer) seeds=tests/fuzz/corpus/prior; dict=return.dict ;;
    filing_reply_fuzzer) seeds=tests/fuzz/corpus/filing_reply; dict=soap.dict ;;
    download_reply_fuzzer) seeds=tests/fuzz/corpus/download_reply; dict=soap.dict ;;
    signin_request_fuzzer) seeds=tests/fuzz/corpus/signin; dict=signin.dict ;;
    download_file_fuzzer) seeds=tests/fuzz/corpus/download_file; dict=soap.dict ;;
    import_page_fuzzer) seeds=tests/fuzz/corpus/import_page; dict=import.dict ;;
    *) echo "unknown target $t" >&2; exit 2 ;;
  esac
  # New inputs go to a scratch corpus; the committed seeds stay as they are.
  work=build-asan/fuzz/$t
  mkdir -p "$work/corpus" "$work/artifacts"
  echo "== $t: ${seconds}s"
  log=$work/last-run.log
  status=0
  ASAN_OPTIONS=detect_leaks=0:allocator_may_return_null=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "build-asan/tests/fuzz/$t" "$work/corpus" "$seeds" \
      -dict="tests/fuzz/$dict" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=1024 \
      -max_len=65536 -print_final_stats=1 -artifact_prefix="$work/artifacts/" >"$log" 2>&1 || status=$?
  tail -n 25 "$log"
  if [ "$status" -ne 0 ]; then
    echo "$t failed (status $status); the input is in $work/artifacts/, the run in $log" >&2
    exit 1
  fi
done
