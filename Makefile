# The two commands of the README. Both set up a fresh Debian machine first.
JOBS ?= $(shell nproc)
# A window where there is a display, else a headless run.
PLAY_ARGS ?= $(if $(DISPLAY),--window,--headless)

.PHONY: play test deps build bench clean

deps:
	@bash tools/ensure-deps.sh

build: deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)

play: build
	./build/release/App/zorrel-game $(PLAY_ARGS)

test: build
	ctest --preset release -j $(JOBS)
ifeq ($(CI),true)
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)
endif

bench: build
	./build/release/bench/zorrel_bench

clean:
	rm -rf build
