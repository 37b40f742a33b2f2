# The two commands of the README:
#   make play   builds the game program alone (no tests, benchmarks or tools) and starts it
#   make test   builds everything and runs every test
# Both install the Debian packages the build needs first, when they are missing.
#   make web       builds the browser version into build-web/web/ (tools/web/build.sh)
#   make web-test  builds it and tests it in headless Chromium (web/tests/run.sh)

BUILD ?= build
# The build players get: Release (-O3; the code has only static assertions, so NDEBUG loses
# none). Drawing is faster than at RelWithDebInfo's -O2 (bench/README figures: `make bench`);
# pass BUILD_TYPE=RelWithDebInfo for a build to step through in a debugger.
BUILD_TYPE ?= Release
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE_FLAGS ?=
# Extra ctest arguments, e.g. CTEST_ARGS="-LE long" to leave out the whole-game sim runs.
CTEST_ARGS ?=

FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 1800
FUZZ_RUNS ?= 10000000
FUZZ_TARGETS ?=

.PHONY: play test build configure deps bench sim format clean fuzz screenshots web web-test

play: configure
	cmake --build $(BUILD) --target hollowmere -j $(JOBS)
	cd $(CURDIR) && ./$(BUILD)/app/hollowmere

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS) $(CTEST_ARGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

configure: deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) $(CMAKE_FLAGS)

deps:
	@tools/install-deps.sh

BUILD_WEB ?= build-web
WEB_JOBS ?= $(shell n=$$(nproc 2>/dev/null || echo 2); [ $$n -gt 8 ] && n=8; echo $$n)

web:
	BUILD_WEB=$(CURDIR)/$(BUILD_WEB) JOBS=$(WEB_JOBS) tools/web/build.sh

# The browser tests compare the browser's boss fight with the native simulator's.
web-test: web build
	web/tests/run.sh $(CURDIR)/$(BUILD_WEB)/web $(CURDIR)/$(BUILD)/app/hollowmere-sim

bench: build
	./$(BUILD)/bench/hollowmere_bench

# Every fuzz target (fuzz/, clang with libFuzzer, ASan and UBSan) for FUZZ_SECONDS or
# FUZZ_RUNS inputs each, whichever comes first; FUZZ_TARGETS picks some.
fuzz:
	@tools/install-deps.sh fuzz
	CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -DHM_FUZZ=ON -DHM_BENCH=OFF
	cmake --build $(FUZZ_BUILD) --target fuzz_targets -j $(JOBS)
	fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) $(FUZZ_RUNS) $(FUZZ_TARGETS)

# Takes every picture of docs/screenshots again (docs/screenshots/shots.txt) over the committed
# ones, when a change to what is drawn is meant; SHOTS="logo menu_title" takes only those.
SHOTS ?=
screenshots: build
	tests/app/screenshots.sh update $(BUILD)/app/hollowmere-sim . $(SHOTS)

format:
	find runtime core text player battle boss frontend overworld demo touch tests bench app tools \
	  \( -name '*.cpp' -o -name '*.h' \) -print0 2>/dev/null | xargs -0 clang-format -i

clean:
	rm -rf $(BUILD)
