#!/usr/bin/env bash
# A single-node Slurm cluster on this machine, for the tests of `arena sweep --slurm`: munged with
# its own key, slurmctld and slurmd, all with their files under one folder and all inside one PID
# namespace, so that stopping the namespace's first process ends every daemon and every job step.
#
#   slurm_cluster.sh start DIR [OWNER_PID]   starts it; prints the SLURM_CONF to use. With an owner,
#                                            the cluster is stopped when that process ends, however
#                                            it ends.
#   slurm_cluster.sh stop DIR                stops it (every process of it is killed)
#
# Exit status of start: 0 when the node is up, 77 when no cluster can run on this machine (Slurm or
# munge is not installed, or unshare cannot mount the namespace's /proc, as in a chroot), 1 when
# the daemons do not come up (their logs are printed).
set -uo pipefail

script=$(readlink -f "$0")
command=${1:-}
dir=${2:-}
[ -n "$command" ] && [ -n "$dir" ] || {
  echo "usage: $0 start|stop DIR [OWNER_PID]" >&2
  exit 2
}

# A TCP port that nothing on this machine listens on, from a range away from the usual services.
free_port() {
  local port
  for _ in $(seq 200); do
    port=$((20000 + RANDOM % 20000))
    if ! ss -Htan "sport = :$port" | grep -q .; then
      echo "$port"
      return 0
    fi
  done
  return 1
}

write_config() {
  local cpus memory
  cpus=$(nproc)
  memory=1000
  cat >"$dir/slurm.conf" <<EOF
ClusterName=arena-test
SlurmctldHost=localhost
SlurmctldPort=$(free_port)
SlurmdPort=$(free_port)
SlurmUser=root
SlurmdUser=root
AuthType=auth/munge
CredType=cred/munge
AuthInfo=socket=$dir/munge/munge.socket
StateSaveLocation=$dir/state
SlurmdSpoolDir=$dir/spool
SlurmctldPidFile=$dir/slurmctld.pid
SlurmdPidFile=$dir/slurmd.pid
SlurmctldLogFile=$dir/log/slurmctld.log
SlurmdLogFile=$dir/log/slurmd.log
SlurmctldDebug=info
SlurmdDebug=info
ProctrackType=proctrack/linuxproc
TaskPlugin=task/none
JobAcctGatherType=jobacct_gather/none
JobCompType=jobcomp/none
AccountingStorageType=accounting_storage/none
SelectType=select/cons_tres
SelectTypeParameters=CR_CPU
MpiDefault=none
ReturnToService=2
SchedulerType=sched/backfill
MaxArraySize=10001
MinJobAge=60
NodeName=localhost NodeAddr=127.0.0.1 CPUs=$cpus RealMemory=$memory State=UNKNOWN
PartitionName=debug Nodes=localhost Default=YES MaxTime=INFINITE State=UP
EOF
}

# Runs as the first process of the PID namespace: the daemons in the foreground, until one ends.
serve() {
  munged --foreground --force --key-file="$dir/munge/munge.key" \
    --socket="$dir/munge/munge.socket" --pid-file="$dir/munge/munged.pid" \
    --log-file="$dir/log/munged.log" --seed-file="$dir/munge/munged.seed" &
  for _ in $(seq 100); do
    [ -S "$dir/munge/munge.socket" ] && break
    sleep 0.1
  done
  export SLURM_CONF="$dir/slurm.conf"
  slurmctld -D -i -f "$dir/slurm.conf" &
  slurmd -D -N localhost -f "$dir/slurm.conf" &
  wait -n
  echo "slurm_cluster: a daemon ended; stopping the cluster" >&2
  kill $(jobs -p) 2>/dev/null
  wait
}

start() {
  for program in munged mungekey slurmctld slurmd sbatch sinfo unshare; do
    command -v "$program" >/dev/null || {
      echo "slurm_cluster: $program is not installed (scripts/setup.sh installs slurm-wlm and munge)" >&2
      exit 77
    }
  done
  # The daemons run in a process namespace of their own, with its own /proc, which unshare mounts
  # after making / private; where / is not a mount point (a chroot) it cannot, and no cluster can
  # start here at all.
  local refusal
  if ! refusal=$(unshare --pid --mount-proc --fork true 2>&1); then
    local where="here"
    mountpoint -q / 2>/dev/null || where="here, where / is not a mount point (a chroot)"
    echo "slurm_cluster: unshare --mount-proc cannot give the cluster its own /proc $where: $refusal" >&2
    exit 77
  fi
  mkdir -p "$dir"/{state,spool,log,munge} || exit 1
  dir=$(readlink -f "$dir")
  chmod 700 "$dir" "$dir/munge"
  rm -f "$dir/munge/munge.key"
  mungekey --create --keyfile="$dir/munge/munge.key" --force >/dev/null 2>&1 ||
    { echo "slurm_cluster: mungekey cannot create $dir/munge/munge.key" >&2; exit 1; }
  write_config || { echo "slurm_cluster: no free TCP port for the daemons" >&2; exit 1; }

  setsid unshare --pid --mount-proc --fork --kill-child bash "$script" serve "$dir" \
    </dev/null >"$dir/log/cluster.out" 2>&1 &
  echo $! >"$dir/cluster.pid"
  if [ -n "${3:-}" ]; then
    local owner=$3
    setsid bash -c 'while kill -0 "$1" 2>/dev/null; do sleep 1; done; "$2" stop "$3"' \
      watcher "$owner" "$script" "$dir" </dev/null >/dev/null 2>&1 &
    echo $! >"$dir/watcher.pid"
  fi

  export SLURM_CONF="$dir/slurm.conf"
  for _ in $(seq 300); do
    if [ "$(sinfo -h -N -o %T 2>/dev/null)" = idle ]; then
      echo "SLURM_CONF=$SLURM_CONF"
      return 0
    fi
    kill -0 "$(cat "$dir/cluster.pid")" 2>/dev/null || break
    sleep 0.1
  done
  echo "slurm_cluster: the node did not come up; the daemons' logs follow" >&2
  tail -n 20 "$dir"/log/*.log "$dir/log/cluster.out" >&2
  stop_cluster
  exit 1
}

stop_cluster() {
  local pid
  if [ -f "$dir/cluster.pid" ]; then
    pid=$(cat "$dir/cluster.pid")
    # unshare ignores polite signals while it waits; once it is gone, the kernel kills the
    # namespace's first process, and with it every process in the namespace.
    kill -9 "$pid" 2>/dev/null
    for _ in $(seq 50); do
      pgrep -f "slurm_cluster.sh serve $dir\$" >/dev/null || break
      sleep 0.1
    done
    rm -f "$dir/cluster.pid"
  fi
  if [ -f "$dir/watcher.pid" ]; then
    pid=$(cat "$dir/watcher.pid")
    rm -f "$dir/watcher.pid"
    [ "$pid" != "$PPID" ] && kill "$pid" 2>/dev/null
  fi
  return 0
}

case "$command" in
  start) start "$@" ;;
  stop) dir=$(readlink -f "$dir"); stop_cluster ;;
  serve) serve ;;
  *)
    echo "usage: $0 start|stop DIR [OWNER_PID]" >&2
    exit 2
    ;;
esac
