#!/usr/bin/env bash
# Lists the tests of each test program (--gtest_list_tests) and fails on a parameterised test whose
# case is named only by its index ("Suite.Test/3") or prints as a dump of its bytes
# ("GetParam() = 336-byte object <00-00 ...>"): a case without a name generator or a PrintTo.
#   check_case_names.sh TEST_PROGRAM...
set -uo pipefail
status=0
for program in "$@"; do
  if ! listing=$("$program" --gtest_list_tests 2>&1); then
    echo "check_case_names: $program --gtest_list_tests failed: $listing" >&2
    status=1
    continue
  fi
  suite=
  while IFS= read -r line; do
    case $line in
      " "*) ;;
      *) suite=${line%% *}; continue ;;
    esac
    test=${line#  }
    test=${test%%  #*}
    if [[ $test =~ /[0-9]+$ ]]; then
      echo "check_case_names: $(basename "$program"): $suite$test is named by its index only" >&2
      status=1
    fi
    if [[ $line =~ [0-9]+-byte\ object ]]; then
      echo "check_case_names: $(basename "$program"): $suite$test prints as bytes: ${line:0:200}" >&2
      status=1
    fi
  done <<<"$listing"
done
exit $status
