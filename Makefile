# The two set-up commands: `make run` and `make test`. Both install what is
# missing, configure, build and go.
RELEASE_DIR := build/release
TEST_DIR    := build/test
BENCH_DIR   := build/bench
FUZZ_DIR    := build/fuzz
TSAN_DIR    := build/tsan
JOBS        ?= $(shell nproc)

.PHONY: run test deps build-release build-test package bench fuzz tsan screenshot format clean

run: build-release
	$(RELEASE_DIR)/bin/quorisel

test: build-test
	cd $(TEST_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS)

deps:
	scripts/install-deps

build-release: deps
	cmake -S . -B $(RELEASE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORISEL_TESTS=OFF
	cmake --build $(RELEASE_DIR) -j$(JOBS)

build-test: deps
	cmake -S . -B $(TEST_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUORISEL_SANITIZE=ON -DQUORISEL_WERROR=ON
	cmake --build $(TEST_DIR) -j$(JOBS)

# The Debian package of a Release build for /usr: build/release/quorisel_*.deb.
package: deps
	QUORISEL_PACKAGE=1 scripts/install-deps
	cmake -S . -B $(RELEASE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORISEL_TESTS=OFF -DCMAKE_INSTALL_PREFIX=/usr
	cmake --build $(RELEASE_DIR) -j$(JOBS)
	cd $(RELEASE_DIR) && cpack

# Benchmarks: Release build, run on demand, never part of `make test`.
bench: deps
	cmake -S . -B $(BENCH_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Release -DQUORISEL_TESTS=OFF -DQUORISEL_BENCH=ON
	cmake --build $(BENCH_DIR) -j$(JOBS)
	cmake --build $(BENCH_DIR) --target run-benchmarks

# The tests under ThreadSanitizer, on demand: the work shared among threads.
tsan: deps
	cmake -S . -B $(TSAN_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORISEL_TSAN=ON
	cmake --build $(TSAN_DIR) -j$(JOBS)
	cd $(TSAN_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j$(JOBS)

# Fuzz targets: clang with libFuzzer and AddressSanitizer, built on demand.
fuzz:
	QUORISEL_FUZZ=1 scripts/install-deps
	CXX=clang++ cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORISEL_TESTS=OFF -DQUORISEL_FUZZ=ON
	cmake --build $(FUZZ_DIR) -j$(JOBS)

# docs/screenshot.png: the Release program under Xvfb on the French demo home.
screenshot: build-release
	QUORISEL_SCREENSHOT=1 scripts/install-deps
	scripts/screenshot $(RELEASE_DIR)/bin/quorisel

# The C++ files as .clang-format writes them (Debian's clang-format).
format:
	scripts/check_format.sh --fix

clean:
	rm -rf build
