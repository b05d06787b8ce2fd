"""The save-file reader under libFuzzer (platform/nrbf/fuzz), seeded with the save fixtures.

The target aborts when the reader crashes, trips a sanitizer, takes too long on one input, or accepts a
file that does not write out and read back as the same data. An input that does any of that is kept under
the fuzz build's `findings/` folder, named in the fault.
"""

import os
import re
import shutil

from common import Findings, fixtures, run, scratch


def run_part(fuzz_build, seconds, jobs):
    found = Findings("fuzz")
    target = os.path.join(fuzz_build, "platform", "nrbf", "fuzz", "nrbf_fuzz_decode")
    if not found.expect(os.access(target, os.X_OK), "the fuzz target is not built",
                        f"{target} (scripts/reliability.sh builds it with clang)"):
        return found
    findings = os.path.join(fuzz_build, "findings")
    os.makedirs(findings, exist_ok=True)
    with scratch("fuzz") as work:
        seeds, corpus = os.path.join(work, "seeds"), os.path.join(work, "corpus")
        os.mkdir(seeds)
        os.mkdir(corpus)
        for path in fixtures():
            shutil.copy(path, seeds)
        argv = [target, f"-max_total_time={seconds}", "-print_final_stats=1", "-timeout=10", "-max_len=65536",
                f"-artifact_prefix={findings}/", corpus, seeds]
        r = run(argv, seconds + 300, env=dict(os.environ, ASAN_OPTIONS="detect_leaks=1"))
    executions = re.search(r"stat::number_of_executed_units:\s*(\d+)", r.err)
    found.figures["seconds asked"] = seconds
    found.figures["executions"] = int(executions.group(1)) if executions else 0
    units = re.findall(r"#\d+\s+\w+\s+cov: (\d+) ft: (\d+) corp: (\d+)", r.err)
    if units:
        found.figures["coverage"], found.figures["features"], found.figures["corpus"] = map(int, units[-1])
    crash = re.search(r"Test unit written to (\S+)", r.err)
    found.expect(r.code == 0 and not crash, "the fuzzer found an input the reader mishandles",
                 f"{r.describe()}; {crash.group(1) if crash else r.err.strip()[-400:]}")
    found.expect(executions is not None, "the fuzzer gave no statistics", r.err.strip()[-300:])
    return found
