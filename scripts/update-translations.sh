#!/bin/bash
# Gathers every text the program shows into the translation files (translations/*.ts), keeping
# what is already translated. Run it after adding or changing texts, then translate what it
# marks unfinished (Qt Linguist, or any editor).
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=/usr/lib/qt6/bin/lupdate
sources=(app clerks controls counter customers data inventory printing reports schedule shop tickets)
for ts in translations/quillbay_*.ts; do
    "$lupdate" -silent -no-obsolete -locations relative -tr-function-alias translate+=documentText \
        "${sources[@]}" -ts "$ts"
done
