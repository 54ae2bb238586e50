#!/bin/sh
# Runs clang-tidy on one of the program's own files as CMake compiles it, and passes over the
# files the moc generates (they are not ours to mend). CMake calls it as
# "clang-tidy.sh [options] FILE -- COMPILE-COMMAND".
for argument in "$@"; do
    case "$argument" in
        --) break ;;
        */*_autogen/*) exit 0 ;;
    esac
done
exec "${QUILLBAY_CLANG_TIDY_PROGRAM:-clang-tidy}" "$@"
