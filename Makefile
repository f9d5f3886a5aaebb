# Kestrava's everyday commands. `make test` and `make play` are the quick start.
JOBS ?= $(shell nproc)
BUILD ?= build
ASAN_BUILD ?= build-asan
CMAKE_FLAGS ?=

.PHONY: all deps configure build test play asan-test bench format clean

# The window's tests (render, desktop) need a display: without one they run under a virtual
# display with Mesa's software renderer.
ifeq ($(DISPLAY)$(if $(shell command -v xvfb-run),,none),)
ON_DISPLAY := LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1280x720x24"
else
ON_DISPLAY :=
endif
# Leaks in the system's graphics and font libraries are theirs, not ours (see the file).
LSAN_SUPPRESSIONS := $(CURDIR)/scripts/lsan.supp

all: build

deps:
	@scripts/install-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# Builds everything and runs every test.
test: build
	@$(ON_DISPLAY) ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

# Builds and starts the game; `make play ARGS="--bot"` passes options on (see kestrava --help).
play: build
	@$(BUILD)/kestrava $(ARGS)

# The same tests with AddressSanitizer and UndefinedBehaviorSanitizer.
asan-test: deps
	@cmake -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DKESTRAVA_SANITIZE=ON -DKESTRAVA_BENCH=OFF $(CMAKE_FLAGS) >/dev/null
	@cmake --build $(ASAN_BUILD) -j $(JOBS)
	@ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
		LSAN_OPTIONS=suppressions=$(LSAN_SUPPRESSIONS):print_suppressions=0 \
		$(ON_DISPLAY) ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

# Runs the engine benchmarks (median of repeated runs).
bench: build
	@for b in $(BUILD)/bench/kestrava_*_bench; do \
		$$b --benchmark_repetitions=9 --benchmark_report_aggregates_only=true; done

format:
	@git ls-files '*.h' '*.cpp' | xargs clang-format -i

clean:
	@rm -rf $(BUILD) $(ASAN_BUILD)
