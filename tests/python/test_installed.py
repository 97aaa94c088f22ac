"""The module installed by cmake --install, moved with its prefix, finds
its host libraries and plug-ins from its own place."""

import os
import shutil
import subprocess
import sys

import pytest


def test_the_installed_module_exports(tmp_path):
    build, install_dir = os.environ.get("VLM_BUILD_DIR"), os.environ.get("VLM_PYTHON_INSTALL_DIR")
    if not build or not install_dir:
        pytest.skip("VLM_BUILD_DIR and VLM_PYTHON_INSTALL_DIR name no build to install (CTest sets them)")
    done = subprocess.run(["cmake", "--install", build, "--prefix", str(tmp_path / "prefix")], capture_output=True,
                          text=True)
    assert done.returncode == 0, done.stderr
    shutil.move(tmp_path / "prefix", tmp_path / "moved")
    env = dict(os.environ, PYTHONPATH=str(tmp_path / "moved" / install_dir))
    script = ("import velmora_export, networkx\n"
              "print(velmora_export.__file__)\nprint(velmora_export.plugin_dir())\n"
              "print(len(velmora_export.to_svg(networkx.path_graph(5))))\n")
    done = subprocess.run([sys.executable, "-c", script], capture_output=True, text=True, env=env, cwd=tmp_path)
    assert done.returncode == 0, done.stderr
    module, plugins, size = done.stdout.split("\n")[:3]
    assert module.startswith(str(tmp_path / "moved" / install_dir))
    assert plugins == str(tmp_path / "moved" / "lib" / "velmora" / "plugins") and int(size) > 500
