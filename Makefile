# SPDX-FileCopyrightText: 2026 The QRV-PIN-40 Setup authors
# SPDX-License-Identifier: MIT

# Two entry points: `make run` and `make test`. Both first make sure the
# Debian packages are there, then configure and build with CMake.
BUILD_DIR ?= build
BUILD_TYPE ?= RelWithDebInfo
JOBS ?= $(shell nproc)

.PHONY: all deps configure build run test clean test-asan fuzz

all: build

deps:
	@bash scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE)

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@bash scripts/run.sh $(BUILD_DIR)/app/Settings $(BUILD_DIR)/screenshot.png

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# The whole suite again, built with AddressSanitizer, UndefinedBehaviorSanitizer
# and leak checking; any report fails the test that caused it. The variables
# reach the programs that the real-window scripts start, too.
ASAN_DIR ?= build-asan
SANITIZER_ENV = ASAN_OPTIONS=detect_leaks=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

test-asan: deps
	@cmake -S . -B $(ASAN_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DSETUP_SANITIZE=ON
	@cmake --build $(ASAN_DIR) -j $(JOBS)
	@cd $(ASAN_DIR) && $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS)

# libFuzzer on the rich-text reader and the JPEG loader, FUZZ_SECONDS each.
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60

fuzz: deps
	@bash scripts/install-deps.sh clang libclang-rt-14-dev
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_DIR) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) -DSETUP_FUZZ=ON
	@cmake --build $(FUZZ_DIR) -j $(JOBS) --target fuzz_richtextreader fuzz_jpegloader
	@bash tests/fuzz/run.sh $(FUZZ_DIR) $(FUZZ_SECONDS)

# The Debian source and binary packages, built by dpkg-buildpackage (which
# runs the suite again) from a copy of the clone, checked with lintian and
# built a second time to check that the two are byte for byte the same.
PACKAGE_DIR ?= build-package
.PHONY: package autopkgtest

package: deps
	@bash scripts/install-deps.sh debhelper dpkg-dev lintian
	@bash scripts/package.sh $(PACKAGE_DIR) $(JOBS)

# The package's own test (debian/tests) against the packages that make
# package built, on this machine itself: as root, it installs them and what
# the test needs here.
autopkgtest:
	@bash scripts/install-deps.sh autopkgtest
	@autopkgtest --no-built-binaries $(PACKAGE_DIR)/*_$$(dpkg --print-architecture).changes -- null

# Speed and memory, each beside a floor measured in the same run; prints a
# table and writes $(BENCH_JSON). Timed, so never part of make test.
BENCH_DIR ?= build-bench
BENCH_JSON ?= build/bench.json
.PHONY: bench

bench: deps
	@cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release -DSETUP_BENCH=ON
	@cmake --build $(BENCH_DIR) -j $(JOBS) --target setup_bench bench_minimal_window bench_floor_window bench_settings_window bench_popup_window
	@bash bench/run.sh $(BENCH_DIR) $(BENCH_JSON)

# The program for 64-bit Windows, cross-built with MinGW-w64: Qt and
# libjpeg-turbo are built for it once per machine (about half an hour) into
# ~/.cache/qrv-pin-40-setup; then the program's folder, a zip and an
# installer in $(WINDOWS_DIR). test-windows runs the suite, the program and
# the installer under wine.
WINDOWS_DIR ?= build-windows
.PHONY: windows test-windows test-windows-if-cached

windows:
	@JOBS=$(JOBS) bash windows/build.sh $(WINDOWS_DIR)

test-windows: windows
	@JOBS=$(JOBS) bash windows/test.sh $(WINDOWS_DIR)

# CI's step: test-windows where Qt for Windows is already in the cache,
# one SKIP line naming the reason where it is not.
test-windows-if-cached:
	@bash windows/if-cached.sh $(MAKE) test-windows

# Every build folder the targets above make.
clean:
	@rm -rf $(BUILD_DIR) $(ASAN_DIR) $(FUZZ_DIR) $(PACKAGE_DIR) $(BENCH_DIR) $(WINDOWS_DIR)
