"""What the module's tests share: the program they compare with, and a
program run that leaves the interpreter's sanitizer set-up out."""

import os
import subprocess

import pytest

import velmora_export


def program_environment():
    """The environment for a program of the build: without the sanitizer
    run-times the interpreter needs preloaded, which the program links."""
    env = dict(os.environ)
    env.pop("LD_PRELOAD", None)
    return env


@pytest.fixture(scope="session")
def program():
    path = os.environ.get("VLM_PROGRAM")
    if not path or not os.access(path, os.X_OK):
        pytest.skip("VLM_PROGRAM names no velmora-export to compare with (CTest sets it)")
    return path


@pytest.fixture
def run_program(program):
    """Runs velmora-export with the arguments; its document, or the failure."""

    def run(*arguments):
        done = subprocess.run([program, "-q", *arguments], capture_output=True, env=program_environment())
        assert done.returncode == 0, done.stderr.decode()
        return done

    return run


@pytest.fixture
def module():
    return velmora_export
