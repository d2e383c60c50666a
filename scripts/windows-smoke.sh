#!/usr/bin/env bash
# Smoke checks of the packaged Windows program under Wine, run from the zip as a user would
# unpack it: --version, invoke (and the data folder it creates under APPDATA), batch, and
# serve answering over HTTP only with its token, serving the interface compiled into it and
# stopping on Ctrl+C.
#
#   scripts/windows-smoke.sh dist/norva-calculator-VERSION-windows-x64.zip
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
package="$(realpath "$1")"
run=("$root/scripts/wine-run.sh")
export WINEPREFIX="${NORVA_WINEPREFIX:-$root/build-windows/wineprefix}"

work="$(mktemp -d)"
serve_pid=""
cleanup() {
  if [[ -n $serve_pid ]]; then kill "$serve_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "windows-smoke: $*" >&2
  exit 1
}

unzip -q "$package" -d "$work/unpacked"
[[ -f $work/unpacked/BENIOKU.txt ]] || fail "the package holds no BENIOKU.txt"
exe="$work/unpacked/norva-calculator.exe"
cd "$work"

# Programs print lines with CRLF on Windows.
strip_cr() { tr -d '\r'; }

version="$("${run[@]}" "$exe" --version | strip_cr)"
[[ $version == "Norva Calculator Studio "* ]] || fail "--version printed '$version'"

# The data folder is Wine's own APPDATA (the user's Roaming folder inside the prefix).
appdata_windows="$("${run[@]}" cmd /c echo %APPDATA% | strip_cr)"
appdata="$(WINEPREFIX=$WINEPREFIX /usr/lib/wine/wine64 winepath -u "$appdata_windows" 2>/dev/null | strip_cr)"
[[ -n $appdata && $appdata == "$WINEPREFIX"* ]] || fail "APPDATA is not inside the prefix: '$appdata'"
data_dir="$appdata/com.brenlow.norvacalculator"
rm -rf "$data_dir"

answer="$("${run[@]}" "$exe" invoke evaluate_expression \
  '{"req":{"expression":"sin(30)","angle_mode":"degree"}}' | strip_cr)"
[[ $answer == *'"formatted":"0.5"'* ]] || fail "invoke answered '$answer'"
[[ -f $data_dir/settings.json ]] || fail "no settings.json in $data_dir"
grep -q '"input":"sin(30)"' "$data_dir/history.json" || fail "the history holds no sin(30)"
grep -q "Norva Calculator Studio başlatıldı." "$data_dir/logs/norva-calculator.log" ||
  fail "the log holds no start line"

if "${run[@]}" "$exe" invoke evaluate_expression '{"req":{"expression":"1/0"}}' >/dev/null; then
  fail "invoke of 1/0 succeeded"
fi

batch="$(printf '%s\n' '{"cmd":"evaluate_expression","args":{"req":{"expression":"2+3"}}}' \
  '{"cmd":"no_such_command","args":{}}' | "${run[@]}" "$exe" batch | strip_cr)"
[[ $(sed -n 1p <<<"$batch") == '{"ok":{"result":5.0,'* ]] || fail "batch line 1: '$batch'"
[[ $(sed -n 2p <<<"$batch") == '{"error":'* ]] || fail "batch line 2: '$batch'"

# serve on a free port; its first line is the address with the token.
"${run[@]}" "$exe" serve --port 0 >"$work/serve.out" 2>"$work/serve.err" &
serve_pid=$!
for _ in $(seq 1 300); do
  [[ -s $work/serve.out ]] && break
  sleep 0.2
done
url="$(head -n 1 "$work/serve.out" | strip_cr)"
[[ $url =~ ^http://127\.0\.0\.1:([0-9]+)/\?token=([0-9a-f]+)$ ]] || fail "serve printed '$url'"
base="http://127.0.0.1:${BASH_REMATCH[1]}"
token="${BASH_REMATCH[2]}"

api() {
  curl -s -o "$work/body" -w '%{http_code}' -X POST -H 'Content-Type: application/json' "$@"
}
status="$(api -H "X-Norva-Token: $token" --data '{"req":{"expression":"2^10"}}' \
  "$base/api/invoke/evaluate_expression")"
[[ $status == 200 ]] && grep -q '"formatted":"1024"' "$work/body" ||
  fail "invoke over HTTP answered $status: $(cat "$work/body")"
status="$(api --data '{"req":{"expression":"2^10"}}' "$base/api/invoke/evaluate_expression")"
[[ $status == 403 ]] || fail "a call without the token answered $status"
status="$(curl -s -o "$work/page" -w '%{http_code}' "$base/")"
[[ $status == 200 ]] && grep -qi '<html' "$work/page" || fail "the interface page answered $status"

# Ctrl+C (Wine turns SIGINT into the console's Ctrl+C event) ends serve cleanly.
kill -INT "$serve_pid"
for _ in $(seq 1 100); do
  kill -0 "$serve_pid" 2>/dev/null || break
  sleep 0.2
done
if kill -0 "$serve_pid" 2>/dev/null; then fail "serve did not stop on Ctrl+C"; fi
serve_status=0
wait "$serve_pid" || serve_status=$?
serve_pid=""
[[ $serve_status == 0 ]] || fail "serve ended with $serve_status after Ctrl+C"

echo "windows-smoke: all checks passed"
