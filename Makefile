# The commands of the project. The work is done by the scripts in tools/.

.PHONY: build test run bench clean

build:
	@tools/setup
	@tools/build x64
	@tools/build x86

test: build
	@tools/test x64 x86

run:
	@tools/setup
	@tools/build x86
	@tools/demo

bench:
	@tools/setup
	@tools/build x64 bench
	@env -u DISPLAY tools/wine x64 build/x64/bin/bench.exe $(CASES)

clean:
	@tools/wine x64 --stop
	@tools/wine x86 --stop
	rm -rf build
